#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class RigidBody;

// Keeps a torso segment upright by turning it against its tilt; a hit stun switches it off
// until the stun has decayed below 1.
class Equilibre : public Behaviour {
public:
    Ref<RigidBody> rb2D;
    // Degrees per second applied this step.
    float revSpeed = 50;
    float stun = 0;
    // The last measured tilt: the z of the orientation quaternion.
    float rot = 0;

    void start() override;
    void physicsStep() override;

private:
    static constexpr float kStunDecay = 1.1f;
    static constexpr float kUprightGain = -5000.0f;
};

}  // namespace ka
