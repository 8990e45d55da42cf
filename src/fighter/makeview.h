#pragma once
#include "platform/Behaviour.h"

namespace ka {

// Pulses its object's scale gently between 1/1.1 and 1.1 of the starting scale (buttons).
class makeview : public Behaviour {
public:
    float taille = 1;
    float normaltaille = 1;
    float Maxtaille = 1;
    float Mintaille = 1;
    bool grow = false;
    // Flatten the height to about half the width, for wide buttons.
    bool newButtonGrwo = false;

    void start() override;
    void physicsStep() override;

private:
    static constexpr float kRange = 1.1f;
    // Steps from the starting scale to a full scale unit.
    static constexpr float kStepsPerScale = 150;
    static constexpr float kFlatHeightShare = 0.5f;
    static constexpr float kFlatHeightBase = 0.1f;
};

}  // namespace ka
