#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The hammer. Runs the shared control model with its own row of the control table.
class Hammer : public WeaponBehaviour {
public:
    // Steps left of the jet spin; the stick does not swing the hammer while it runs.
    int RecupHit = 0;

    Hammer();

    // Jet spin fuelled by the charge gauge.
    void ability(Vec2 power) override;
    bool handlingAllowed() const override;
};

}  // namespace ka
