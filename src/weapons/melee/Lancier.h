#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;
class RigidBody;

// The spear. A release throws a spear along the release vector.
class Lancier : public WeaponBehaviour {
public:
    // The other arm, left to hang freely.
    Ref<RigidBody> AutreBras;
    // The thrown spear.
    Ref<GameObject> Montagne;

    static constexpr float kThrow = 25;

    Lancier();

    void start() override;
    void ability(Vec2 power) override;
};

}  // namespace ka
