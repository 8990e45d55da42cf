/*
 * Retires a bullet a few steps after a touch by counting TimeDestroy down to exactly 1. Enabling
 * resets the count to 0, from which it only sinks until a contact sets it.
 */
#include "weapons/projectile/ball.h"

#include "platform/GameObject.h"
#include "platform/physics/Contact.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

void ball::onEnable() { TimeDestroy = 0; }

void ball::physicsStep() {
    TimeDestroy -= 1;
    if (TimeDestroy != 1) return;
    gameObject().setActive(false);
    GameObject* boom = shootExplosion.get();
    if (!IsViolet && boom && !boom->activeSelf()) ProjectileLauncher::show(*boom, transform().position().xy());
}

void ball::contactBegin(const Contact& contact) {
    // Further touches during the count don't prolong it. The later assignments win: 5 ends on the
    // fourth step, 4 on the third, 2 on the next one, whatever was hit.
    if (TimeDestroy > 0) return;
    TimeDestroy = kAfterTouch;
    if (contact.otherObject->compareTag("arme")) TimeDestroy = kAfterWeapon;
    if (InstantDestroy) TimeDestroy = kAfterTouchInstant;
}

}  // namespace ka
