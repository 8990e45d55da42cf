#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The sniper rifle. Runs the shared control model with its own row of the control table.
class Sniper : public WeaponBehaviour {
public:
    Sniper();

    // Heavy reversed shot.
    void ability(Vec2 power) override;
};

}  // namespace ka
