/*
 * Each step either shrinks the stun or turns the body, at the speed worked out from the tilt at
 * the end of the step before.
 */
#include "fighter/Equilibre.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"

namespace ka {

void Equilibre::start() { rb2D = gameObject().getComponent<RigidBody>(); }

void Equilibre::physicsStep() {
    if (stun >= 1) {
        // A stun of 3.2 falls to 2, then to about 0.91, so turning resumes on the third step.
        stun = (stun - 1) / kStunDecay;
    } else {
        rb2D->moveRotation(rb2D->rotation() + revSpeed * Engine::fixedDeltaTime());
    }
    rot = transform().quaternionZ();
    revSpeed = kUprightGain * rot;
}

}  // namespace ka
