/*
 * Resets a reusable effect object at a weapon and optionally throws it, so one object serves
 * repeated releases.
 */
#include "weapons/melee/ThrownEffect.h"

#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"

namespace ka {

void ThrownEffect::place(GameObject& effect, const Transform& at, float extraDegrees) {
    effect.setActive(false);
    effect.transform().setPosition(at.position());
    effect.transform().setRotation(at.rotation() + extraDegrees);
    effect.setActive(true);
}

void ThrownEffect::throwFrom(GameObject& effect, const Transform& at, Vec2 impulse, bool ownAxes, float extraDegrees) {
    // Placed first, so an own-axes impulse follows the new rotation.
    place(effect, at, extraDegrees);
    if (auto* body = effect.getComponent<RigidBody>()) {
        // Motion left from an earlier throw would otherwise add to the impulse.
        body->setVelocity({});
        body->setAngularVelocity(0);
        body->addImpulse(impulse, ownAxes ? Space::Own : Space::World);
    }
}

}  // namespace ka
