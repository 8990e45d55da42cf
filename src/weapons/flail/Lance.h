#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The lance. Runs the shared control model with its own row of the control table.
class Lance : public WeaponBehaviour {
public:
    Lance();

    // Rapid thrusts along the handle.
    void ability(Vec2 power) override;
};

}  // namespace ka
