#pragma once
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The paint brush. Runs the shared control model with its own row of the control table.
class Pinceau : public WeaponBehaviour {
public:
    Pinceau();

    // Throws an ink blob.
    void ability(Vec2 power) override;
};

}  // namespace ka
