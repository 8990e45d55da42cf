#pragma once
#include "weapons/melee/Sword.h"

namespace ka {

// The hammer: the sword's gauge, but a full release buys a jet spin round the hand whose sense
// follows the horizontal release direction. The stick does not swing it while it spins.
class Hammer : public Sword {
public:
    static constexpr float kRepelForce = 1035;
    static constexpr float kRepelRadius = 1.1f;
    // Drawn over the hammer head.
    static constexpr int kGaugeLayer = 5;

    Hammer();

    void start() override;
    bool handlingAllowed() const override;

protected:
    // The spin: a force across the hammer whose sense follows the horizontal release direction.
    void dashDrive() override;
};

}  // namespace ka
