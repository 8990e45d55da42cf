#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace ka {

// A crumbling block: the first touch starts it shrinking; 351 steps later it is gone. Later
// touches do not restart it, and its crumble time is never reset.
class chutebloc : public Behaviour {
public:
    Vec3 localScale{1, 1, 1};
    // Remaining crumble time; 0 = intact.
    float time = 0;

    static constexpr float kCrumbleTime = 7.0592f;
    static constexpr float kTimeStep = 0.02f;
    static constexpr float kGoneBelow = 0.05f;

    void start() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;
};

}  // namespace ka
