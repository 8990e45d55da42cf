#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class HingeJoint;

// The lance. A release drives it in rapid thrusts along its length for 70 steps: the grip
// slides along the handle, out on each forward stroke, which also pushes the lance at the aim
// and sounds once, and back after it.
class Lance : public WeaponBehaviour {
public:
    Lance();

    // The lance's hinge to the hand, and where it holds the lance at rest.
    Ref<HingeJoint> JointManche;
    Vec2 restAnchor;
    // How far the thrust has travelled along the lance this stroke.
    float anchor = kRetracted;
    float NewAnchorSpeed = 0.12f;
    bool AvantArriere = false;
    bool avant = false;

    static constexpr int kThrustUntil = 130;
    static constexpr float kRetracted = -0.1f, kReach = 0.65f;
    static constexpr float kBackSlowdown = 1.5f;
    static constexpr float kThrustForce = 5;

    void start() override;
    void ability(Vec2 power) override;
    void timedPhases() override;

private:
    // The lance lies along its own +x, tip outward: the stroke's travel moves the grip toward
    // the butt, so that the lance slides out past the hand.
    void slide();
};

}  // namespace ka
