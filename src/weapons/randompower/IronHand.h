#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The iron hand. Runs the shared control model with its own row of the control table.
class IronHand : public WeaponBehaviour {
public:
    IronHand();

    // Fires the power drawn for this release.
    void ability(Vec2 power) override;
};

}  // namespace ka
