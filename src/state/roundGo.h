#pragma once
#include "platform/Behaviour.h"

namespace ka {

// A spinner that waits, then turns one way or the other, drawn at start.
class roundGo : public Behaviour {
public:
    float turnSpeed = 0;  // degrees per step
    int time = 0;
    int sens = 0;

    static constexpr int kStillSteps = 150;

    void start() override;
    void physicsStep() override;
};

}  // namespace ka
