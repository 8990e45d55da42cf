#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The infinity gauntlet. Runs the shared control model with its own row of the control table.
class InfinityGauntlet : public WeaponBehaviour {
public:
    InfinityGauntlet();

    // Protection, black hole, meteors, slow-down, confusion or ray, as drawn.
    void ability(Vec2 power) override;
};

}  // namespace ka
