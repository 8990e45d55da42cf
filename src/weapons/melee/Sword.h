#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The sword. Runs the shared control model with its own row of the control table.
class Sword : public WeaponBehaviour {
public:
    Sword();

    // Jet dash along the release vector, fuelled by the charge gauge.
    void ability(Vec2 power) override;
};

}  // namespace ka
