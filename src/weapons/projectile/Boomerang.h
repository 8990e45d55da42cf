#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class HingeJoint;

// The boomerang. Runs the shared control model with its own row of the control table.
class Boomerang : public WeaponBehaviour {
public:
    // The grip on the hand: enabled while the boomerang is held.
    Ref<HingeJoint> BoomGrab;

    Boomerang();

    // Throw; it homes back and is caught.
    void ability(Vec2 power) override;
    bool held() const override;
};

}  // namespace ka
