#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The grappling hook. Runs the shared control model with its own row of the control table.
class grappin : public WeaponBehaviour {
public:
    grappin();

    // Fires the hook along the release vector.
    void ability(Vec2 power) override;
};

}  // namespace ka
