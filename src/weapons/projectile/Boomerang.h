#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

// The boomerang. Runs the shared control model with its own row of the control table.
class Boomerang : public WeaponBehaviour {
public:
    Boomerang();

    // Throw; it homes back and is caught.
    void ability(Vec2 power) override;
};

}  // namespace ka
