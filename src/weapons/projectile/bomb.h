#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The bomb. Runs the shared control model with its own row of the control table.
class bomb : public WeaponBehaviour {
public:
    bomb();

    // Throws a bomb from the pool.
    void ability(Vec2 power) override;
};

}  // namespace ka
