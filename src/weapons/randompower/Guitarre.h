#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The guitar. Runs the shared control model with its own row of the control table.
class Guitarre : public WeaponBehaviour {
public:
    Guitarre();

    // Laser, up-blast or note attack, as drawn.
    void ability(Vec2 power) override;
};

}  // namespace ka
