#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The bow. Runs the shared control model with its own row of the control table.
class Arc : public WeaponBehaviour {
public:
    Arc();

    // Ghost dash of the fighter.
    void ability(Vec2 power) override;
};

}  // namespace ka
