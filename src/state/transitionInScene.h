#pragma once
#include "platform/Behaviour.h"

namespace ka {

// A fade that keeps its colour: re-activated without OneTime it flashes up to about 0.9 and
// back down; with OneTime it rises to opaque and stays.
class transitionInScene : public Behaviour {
public:
    float Transparent = 0;
    float SpeedTrans = 0;
    bool Transition = false;
    bool OneTime = false;

    static constexpr float kFlashPeak = 0.9f;

    void onEnable() override;
    void start() override;
    void physicsStep() override;
};

}  // namespace ka
