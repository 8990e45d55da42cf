#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The lightsaber. Runs the shared control model with its own row of the control table.
class lightsab : public WeaponBehaviour {
public:
    lightsab();

    // Switches between one and two blades.
    void ability(Vec2 power) override;
};

}  // namespace ka
