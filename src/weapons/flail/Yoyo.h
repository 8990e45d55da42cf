#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The flail. Runs the shared control model with its own row of the control table.
class Yoyo : public WeaponBehaviour {
public:
    Yoyo();

    // The ball explodes and hangs still for 50 steps.
    void ability(Vec2 power) override;
    // The ball hangs still in the first 50 steps of its cooldown.
    bool handlingAllowed() const override;
};

}  // namespace ka
