#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The ice cream. Runs the shared control model with its own row of the control table.
class IceCream : public WeaponBehaviour {
public:
    IceCream();

    // Throws the scoop.
    void ability(Vec2 power) override;
};

}  // namespace ka
