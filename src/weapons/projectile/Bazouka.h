#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The bazooka. Runs the shared control model with its own row of the control table.
class Bazouka : public WeaponBehaviour {
public:
    Bazouka();

    // Heavy rocket with strong recoil, or a rocket jump.
    void ability(Vec2 power) override;
};

}  // namespace ka
