#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;
class HingeJoint;
class PlayerDirection;
class RigidBody;

// A leg of the two-state stepping cycle: each leg turns steadily one way, the two legs are kept
// in opposite states, and while the fighter travels sideways a leg reverses once both legs have
// swung far apart. It also sets its foot's joint limits.
class Jambe : public Behaviour {
public:
    Ref<GameObject> jambe2;
    Ref<RigidBody> rb;
    Ref<Jambe> autrejambe;
    // This leg's joint angle at the start of the step, read by the other leg.
    float anglejambe = 0;
    // +1 or -1: the sense in which the leg is turned.
    float direction = 1;
    // 1 or 2.
    int state = 1;
    // Steps in the current state.
    int time = 0;
    Ref<GameObject> DirectionBras;
    Ref<PlayerDirection> BrasMove;
    // Degrees per second.
    float revSpeed = 0;
    Ref<GameObject> pied;
    // The weapon's sideways push, written every step by the sword and the hammer.
    Vec2 WeaponMoove;

    void start() override;
    void physicsStep() override;

private:
    static constexpr float kTravelThreshold = 0.1f;
    static constexpr float kStrideThreshold = 0.4f;
    static constexpr float kSwingAngle = 45.0f;
    static constexpr float kFootRange = 90.0f;
    static constexpr float kStanceRange = 40.0f;
    static constexpr int kSettleSteps = 3;

    // This leg's and its foot's joints, found once: they stay for the fighter's life.
    Ref<HingeJoint> hinge_;
    Ref<HingeJoint> footHinge_;

    float jointAngle() const;
    void setFootLimits(float travel, float push);
    // One state of the cycle (the other is its mirror image): turn in `sense`, settle a tie
    // with the other leg, reverse once both legs have swung far apart while striding.
    void stepState(int own, int other, float sense, float travel, float push);
};

}  // namespace ka
