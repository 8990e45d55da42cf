#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The dagger. Runs the shared control model with its own row of the control table.
class Knife : public WeaponBehaviour {
public:
    Knife();

    // Slash projectile with a fading trail.
    void ability(Vec2 power) override;
};

}  // namespace ka
