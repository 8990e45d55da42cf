#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class SpriteRenderer;

// A bumper that flashes cyan on every touch and fades over 18 steps; the bounce is its material.
class blockrepul : public Behaviour {
public:
    Ref<SpriteRenderer> Bloc;
    float colorIntensity = 0;

    static constexpr float kFadePerStep = 0.05f;
    static constexpr float kFadeFloor = 0.1f;

    void start() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;
};

}  // namespace ka
