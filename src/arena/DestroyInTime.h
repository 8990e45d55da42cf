#pragma once
#include "platform/Behaviour.h"

namespace ka {

// Switches its object off after a set number of physics steps; every enable starts a new run.
// Others lengthen a run by setting time negative, or change timeToDesactive.
class DestroyInTime : public Behaviour {
public:
    int time = 0;
    int timeToDesactive = 0;

    void onEnable() override;
    void physicsStep() override;
};

}  // namespace ka
