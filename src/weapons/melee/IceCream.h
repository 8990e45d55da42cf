#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;

// The ice cream. A release throws the scoop off the cone.
class IceCream : public WeaponBehaviour {
public:
    // The thrown scoop.
    Ref<GameObject> Montagne;
    // Drawn at start-up and at every release; nothing reads it.
    int StatePower = 0;

    // The scoop leaves turned about, thrown along the cone (the cone's length is its own x).
    static constexpr float kTurn = 180;
    static constexpr Vec2 kThrow{-30, 0};

    IceCream();

    void start() override;
    void ability(Vec2 power) override;
};

}  // namespace ka
