#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The circular saw. Runs the shared control model with its own row of the control table.
class SCi : public WeaponBehaviour {
public:
    SCi();

    // Saw arm stretched five times.
    void ability(Vec2 power) override;
};

}  // namespace ka
