#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The scepter. Runs the shared control model with its own row of the control table.
class Baguette : public WeaponBehaviour {
public:
    Baguette();

    // Arrow, crate or teleporter, as drawn.
    void ability(Vec2 power) override;
};

}  // namespace ka
