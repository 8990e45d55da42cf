/*
 * Runs the flail's ball: its chain, its blast, the freeze after a release and the brake after a
 * clash. The freeze hangs on two of the control's counters, Cooldown and yoyoPower, while the
 * brake has its own stopCounter, set on contact and spent in physicsStep.
 */
#include "weapons/flail/Yoyo.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "platform/render/Particles.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

Yoyo::Yoyo() : WeaponBehaviour(ControlTable::row("Yoyo")) {}

void Yoyo::start() {
    WeaponBehaviour::start();
    control.setRepellingArea(kRepelForce, kRepelRadius);
}

Vec2 Yoyo::ballPosition() const { return transform().transformPoint(ball); }

void Yoyo::physicsStep() {
    if (Bras) {
        distance = (Bras->position().xy() - ballPosition()).length();
        if (Line* chain = filDuYoyo.get()) chain->points = {ballPosition(), Bras->position().xy()};
    }
    WeaponBehaviour::physicsStep();
    // Follows the shared step, so it also damps what that step did to the velocity. With no other
    // force, a speed of 10 drops to about 7.7 at the clash and to 2.8 after the three braking
    // steps.
    if (stopCounter > 0) {
        stopCounter -= 1;
        if (RigidBody* body = control.rb.get()) body->setVelocity(body->velocity() / kBrake);
    }
}

void Yoyo::ability(Vec2) {
    control.repel();
    if (GameObject* flash = ExplosionYoyo.get()) flash->setActive(true);
    if (GameObject* blast = ExplosionYoyoCollider.get()) {
        // Switching off first makes a blast that is still out start again at the ball's present
        // place.
        blast->setActive(false);
        blast->transform().setPosition(ballPosition());
        blast->setActive(true);
    }
}

void Yoyo::timedPhases() {
    RigidBody* body = control.rb.get();
    if (!body) return;
    if (control.yoyoPower <= 0) {
        body->setFreezeX(false);
        body->setFreezeY(false);
        body->setFreezeRotation(false);
    }
    // Placed after the unfreeze so that it wins when both conditions hold: the ball comes free
    // once yoyoPower is spent and Cooldown is down to 150.
    if (control.Cooldown > WeaponControl::kLongCooldown) {
        body->setFreezeX(true);
        body->setFreezeY(true);
        body->setFreezeRotation(true);
    }
    if (control.Cooldown <= 0 && TrailYOYO) {
        TrailYOYO->startColor = control.isBlue ? ControlVariant::kSideBlue : ControlVariant::kSideRed;
    }
}

// Must use the same limit as the freeze in timedPhases, so that the stick does not push a ball
// that is held still.
bool Yoyo::handlingAllowed() const { return control.Cooldown <= WeaponControl::kLongCooldown; }

void Yoyo::contactBegin(const Contact& contact) {
    if (!contact.otherObject || !contact.otherObject->compareTag("arme")) return;
    if (RigidBody* body = control.rb.get()) body->setVelocity(body->velocity() / kClashBrake);
    stopCounter = kBrakeSteps;
}

}  // namespace ka
