#pragma once
#include "platform/Behaviour.h"

namespace ka {

// A wave sprite whose width random-walks between 0.02 and 0.06 of its scale, drifting up and down.
class waveModulation : public Behaviour {
public:
    float Mod = 0;
    // Drifting up.
    bool Grow = false;

    static constexpr float kHighest = 0.06f;
    static constexpr float kLowest = 0.02f;
    static constexpr float kStepMost = 0.0001f;

    void start() override;
    void physicsStep() override;
};

}  // namespace ka
