#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The gun. Runs the shared control model with its own row of the control table.
class Gun : public WeaponBehaviour {
public:
    Gun();

    // Three-bullet spread.
    void ability(Vec2 power) override;
};

}  // namespace ka
