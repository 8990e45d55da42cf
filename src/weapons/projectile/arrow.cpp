/*
 * Turns the arrow along its velocity until the first touch, which locks its rotation and starts a
 * countdown to switching off.
 */
#include "weapons/projectile/arrow.h"

#include <cmath>
#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

void arrow::onEnable() {
    HasTouch = false;
    TimeDestroy = 0;
    rb = gameObject().getComponent<RigidBody>();
}

void arrow::physicsStep() {
    TimeDestroy -= 1;
    RigidBody* body = rb.get();
    // Untouched, the counter runs down from zero and never meets 1. A touch sets it to 8, so this
    // comes seven steps later.
    if (TimeDestroy == 1) {
        gameObject().setActive(false);
        if (body) {
            body->setFreezeX(false);
            body->setFreezeY(false);
            body->setFreezeRotation(false);
        }
        GameObject* boom = shootExplosion.get();
        if (boom && !boom->activeSelf()) ProjectileLauncher::show(*boom, transform().position().xy());
        return;
    }
    if (HasTouch || !body) return;
    Vec2 v = body->velocity();
    // A resting body has no direction to turn to.
    if (v == Vec2{}) return;
    body->moveRotation(portable::atan2(v.y, v.x) * kRadToDeg - angleRot);
}

void arrow::contactBegin(const Contact&) {
    HasTouch = true;
    // Further touches during the countdown do not prolong it.
    if (TimeDestroy < 1) TimeDestroy = kAfterTouch;
    if (RigidBody* body = rb.get()) body->setFreezeRotation(true);
}

}  // namespace ka
