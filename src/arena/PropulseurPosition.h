#pragma once
#include "platform/Behaviour.h"

namespace ka {

// A thruster dropped at a random place: during its first 200 steps it climbs out of any ground it
// overlaps, half a unit per step of overlap.
class PropulseurPosition : public Behaviour {
public:
    int time = 0;
    // How far one step of overlap lifts it, world units.
    float climb = kClimb;

    static constexpr int kClimbSteps = 200;
    static constexpr int kRest = -4;
    static constexpr float kClimb = 0.5f;

    void start() override;
    void physicsStep() override;
    void triggerStay(Collider& other) override;
};

}  // namespace ka
