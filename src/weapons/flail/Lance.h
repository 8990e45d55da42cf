#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The lance. A release drives it in rapid thrusts along its length for 70 steps; each forward
// stroke pushes the lance at the aim and sounds once.
class Lance : public WeaponBehaviour {
public:
    Lance();

    // How far the thrust has travelled along the lance this stroke.
    float anchor = kRetracted;
    float NewAnchorSpeed = 0.12f;
    bool AvantArriere = false;
    bool avant = false;

    static constexpr int kThrustUntil = 130;
    static constexpr float kRetracted = -0.1f, kReach = 0.65f;
    static constexpr float kBackSlowdown = 1.5f;
    static constexpr float kThrustForce = 5;

    void ability(Vec2 power) override;
    void timedPhases() override;
};

}  // namespace ka
