#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The spear. Runs the shared control model with its own row of the control table.
class Lancier : public WeaponBehaviour {
public:
    Lancier();

    // Throws a spear.
    void ability(Vec2 power) override;
};

}  // namespace ka
