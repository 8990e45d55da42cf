#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The pickaxe. Runs the shared control model with its own row of the control table.
class Pioche : public WeaponBehaviour {
public:
    Pioche();

    // TNT, rock or piston, as drawn.
    void ability(Vec2 power) override;
};

}  // namespace ka
