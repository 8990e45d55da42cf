#pragma once
#include "platform/Behaviour.h"

namespace ka {

// The fighter's shield bubble: grows from its base size towards sizeMax after every activation,
// and each weapon that hits it once it is nearly full shrinks it by one and stops the growth.
class BouclierAbility : public Behaviour {
public:
    float baseSize = 0;
    float size = 0;
    float sizeMax = 0;
    float growFactor = 0;
    bool attackedShield = false;
    bool reachMaxSize = false;

    void awake() override;
    void onEnable() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;

private:
    // Hits only count once the bubble has grown past this share of its full size.
    static constexpr float kNearlyFullDivisor = 1.2f;

    void applySize();
};

}  // namespace ka
