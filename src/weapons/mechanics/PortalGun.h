#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The portal gun. Runs the shared control model with its own row of the control table.
class PortalGun : public WeaponBehaviour {
public:
    PortalGun();

    // Fires the next portal.
    void ability(Vec2 power) override;
};

}  // namespace ka
