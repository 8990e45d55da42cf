#include "weapons/flail/Pinceau.h"

#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"

namespace ka {

Pinceau::Pinceau() : WeaponBehaviour(ControlTable::row("Pinceau")) {}

void Pinceau::ability(Vec2 power) {
    GameObject* blob = Encre.get();
    if (!blob) return;
    // Off and on again: a blob still out starts over from the brush.
    blob->setActive(false);
    const Transform& from = (bristles ? *bristles : gameObject()).transform();
    blob->transform().setPose(from.position().xy(), from.rotation());
    blob->setActive(true);
    if (auto* body = blob->getComponent<RigidBody>()) {
        body->setVelocity({});
        body->addImpulse(power * kThrow);
    }
}

}  // namespace ka
