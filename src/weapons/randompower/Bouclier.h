#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The shield. Runs the shared control model with its own row of the control table.
class Bouclier : public WeaponBehaviour {
public:
    Bouclier();

    // Shield rush or shock wave, as drawn.
    void ability(Vec2 power) override;
};

}  // namespace ka
