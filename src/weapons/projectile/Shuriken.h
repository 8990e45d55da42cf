#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The shuriken. Runs the shared control model with its own row of the control table.
class Shuriken : public WeaponBehaviour {
public:
    Shuriken();

    // A thrown star; every fourth release a ghost dash.
    void ability(Vec2 power) override;
};

}  // namespace ka
