#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The katana. Runs the shared control model with its own row of the control table.
class katana : public WeaponBehaviour {
public:
    katana();

    // Flaming blade with ten times the handling force.
    void ability(Vec2 power) override;
};

}  // namespace ka
