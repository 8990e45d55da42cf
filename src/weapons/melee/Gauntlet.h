#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The pair of gauntlets. Runs the shared control model with its own row of the control table.
class Gauntlet : public WeaponBehaviour {
public:
    Gauntlet();

    // Both gloves rush, then fly off as rocket fists.
    void ability(Vec2 power) override;
};

}  // namespace ka
