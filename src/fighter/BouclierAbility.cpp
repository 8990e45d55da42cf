/*
 * Drives the bubble's uniform scale from size, which grows in physics steps and shrinks on weapon
 * hits.
 */
#include "fighter/BouclierAbility.h"

#include "platform/GameObject.h"
#include "platform/physics/Contact.h"

namespace ka {

void BouclierAbility::awake() { baseSize = transform().localScale().x; }

void BouclierAbility::onEnable() {
    size = baseSize;
    applySize();
    attackedShield = false;
    reachMaxSize = false;
}

void BouclierAbility::physicsStep() {
    if (size < sizeMax && !attackedShield) {
        size += growFactor;
        applySize();
    }
    // Stays set until the next activation, so hits still count after the bubble has shrunk. With
    // sizeMax 6 the mark is 5.
    if (size > sizeMax / kNearlyFullDivisor) reachMaxSize = true;
}

void BouclierAbility::contactBegin(const Contact& contact) {
    if (!reachMaxSize || !contact.otherObject->compareTag("arme")) return;
    attackedShield = true;
    if (size > 0) {
        size -= 1;
        applySize();
    }
}

void BouclierAbility::applySize() { transform().setLocalScale(Vec3{size, size, size}); }

}  // namespace ka
