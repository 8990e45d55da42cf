#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The axe. Runs the shared control model with its own row of the control table.
class Hache : public WeaponBehaviour {
public:
    Hache();

    // Leap and ground slam that raises a shock object.
    void ability(Vec2 power) override;
};

}  // namespace ka
