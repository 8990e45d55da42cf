/*
 * Hands the start and physics steps on to control.
 */
#include "weapons/WeaponBehaviour.h"

#include "platform/physics/HingeJoint.h"

namespace ka {

void WeaponBehaviour::start() { control.start(); }

void WeaponBehaviour::physicsStep() { control.physicsStep(); }

bool WeaponBehaviour::held() const {
    const HingeJoint* grip = control.BoomGrab.get();
    // No joint at all counts as held.
    return !grip || grip->enabled();
}

}  // namespace ka
