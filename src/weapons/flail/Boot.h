#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The boot. Runs the shared control model with its own row of the control table.
class Boot : public WeaponBehaviour {
public:
    Boot();

    // Kick upward; the next contact explodes.
    void ability(Vec2 power) override;
};

}  // namespace ka
