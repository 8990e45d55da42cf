#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The sickle. Runs the shared control model with its own row of the control table.
class Faux : public WeaponBehaviour {
public:
    Faux();

    // Shrinking reaping circle; the own fighter turns to a ghost.
    void ability(Vec2 power) override;
};

}  // namespace ka
