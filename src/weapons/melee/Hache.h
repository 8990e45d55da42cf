#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;
class RigidBody;

// The axe. A release leaps, then slams down; where the axe meets the ground it raises a shock
// object (at most one per use). The fighter's torso keeps upright meanwhile.
class Hache : public WeaponBehaviour {
public:
    Ref<RigidBody> Corps;
    Ref<GameObject> Montagne;
    // The slam has already met the ground.
    bool Impact = false;
    // Where on the axe the shock object rises, in the axe's own frame (its head).
    Vec2 MontagneOffset;

    static constexpr int kBlueWeaponLayer = 9, kRedWeaponLayer = 12;
    static constexpr int kBlueSecondLayer = 18, kRedSecondLayer = 19;
    static constexpr int kLeapUntil = 250, kSlamUntil = 210, kLanded = 150;
    static constexpr int kLatestImpact = 244;
    // The mound's upright, turned from the axe's own x: it stands back along the haft.
    static constexpr float kMoundTurn = 90;
    static constexpr float kSideImpulse = 150, kLeapImpulse = 1000, kSlamImpulse = -300, kAxeSlamImpulse = -500;

    Hache();

    void ability(Vec2 power) override;
    void timedPhases() override;
    void triggerEnter(Collider& other) override;
};

}  // namespace ka
