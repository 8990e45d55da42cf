/*
 * A release throws the spear object from the weapon's own position and rotation, and start-up
 * takes the limits off the other arm's hinge.
 */
#include "weapons/melee/Lancier.h"

#include "platform/GameObject.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

Lancier::Lancier() : WeaponBehaviour(ControlTable::row("Lancier")) {}

void Lancier::start() {
    WeaponBehaviour::start();
    if (AutreBras) {
        if (auto* hinge = AutreBras->gameObject().getComponent<HingeJoint>()) hinge->setUseLimits(false);
    }
}

// A release of (0.6, 0.8) becomes an impulse of (15, 20) along the world axes.
void Lancier::ability(Vec2 power) {
    GameObject* spear = Montagne.get();
    if (!spear) return;
    // It leaves the hand as it was held.
    ThrownEffect::throwFrom(*spear, transform(), power * kThrow, false);
}

}  // namespace ka
