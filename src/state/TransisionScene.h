#pragma once
#include "platform/Behaviour.h"

namespace ka {

// A full-screen black fade: its first activation fades it out, every later one fades it in.
class TransisionScene : public Behaviour {
public:
    float Transparent = 0;
    float SpeedTrans = 0;
    bool Transition = false;

    void onEnable() override;
    void start() override;
    void physicsStep() override;
};

}  // namespace ka
