#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "weapons/melee/ChargeGauge.h"

namespace ka {

class GameObject;
class LeftJoystick;
class RigidBody;
class RightJoystick;

// The twin sword: a sword of its own, driven straight from its stick, that does no health
// damage and shoves whatever it meets by how hard it struck. It has the sword's gauge and dash;
// its aim carries the body kinematically. It runs only while active is set.
class EpeDoublePlayer : public Behaviour {
public:
    // This step's aim, and twice the last non-zero aim (the dash direction).
    Vec2 direction;
    Vec2 Powerhit;
    bool PowerhitReady = false;
    bool directionChosen = false;
    // Handling speed and dash speed.
    float speed = 0, speed2 = 0;
    Ref<RigidBody> rb;
    // The body last pushed.
    Ref<RigidBody> rbautre;
    float chocpower = 0;
    // Steps during which handling is suspended after a weapon clash.
    int choctime = 0;
    bool active = false;
    // Dash steps left.
    int RecupHit = 0;
    int timeFirsAtt = 0;
    ChargeGauge gauge;
    // The impact effect, and the dash flame shown while dashing.
    Ref<GameObject> collision;
    Ref<GameObject> Gaz;
    // Red (right stick) when set, blue (left stick) otherwise.
    bool PlayerOneOrTwo = false;
    Ref<LeftJoystick> leftJoystick;
    Ref<RightJoystick> rightJoystick;

    static constexpr int kWarmUpSteps = 100;
    static constexpr int kDashSteps = 100;
    static constexpr int kHeldSteps = 30;
    static constexpr int kHandledSteps = 30;
    static constexpr int kRearmedSteps = 98;
    static constexpr int kLongestClash = 70;
    static constexpr float kArmLength = 0.2f;
    static constexpr float kFullEnough = -3.1f;
    static constexpr float kBurnPerStep = 0.07f;
    static constexpr float kRefill = 0.3f;
    static constexpr float kDashLean = 0.12f;
    static constexpr double kFirstRefill = 0.7, kRefillEvery = 0.4;

    void start() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;

    // Refill tick of the gauge.
    void recupstate();

private:
    void aim();
    void dash();
    void handle();
    void release();
    void moveBy(Vec2 velocity);
    // The impact effect at p, unless it is already showing (then false).
    bool showImpact(Vec2 p, bool show);
};

}  // namespace ka
