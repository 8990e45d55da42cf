#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;

// The katana. A release sets the blade on fire for 148 steps, swung with ten times the handling force.
class katana : public WeaponBehaviour {
public:
    Ref<GameObject> fire;
    // Steps of flame left.
    int FireCooldown = 0;
    // Drawn at start-up and at every release; nothing reads it.
    int StatePower = 0;

    static constexpr int kFlameSteps = 150;
    static constexpr float kFlameHandling = 10;
    static constexpr Color kFlameOut{1, 1, 1, 1};

    katana();

    void start() override;
    // The flame counts down with the other step counters, before a release can restart it.
    void physicsStep() override;
    void ability(Vec2 power) override;
};

}  // namespace ka
