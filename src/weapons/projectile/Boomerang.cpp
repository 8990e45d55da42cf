/*
 * Whether the BoomGrab hinge is enabled is the state the whole flight turns on: ability opens it
 * to throw, catchIt closes it, and pieceContact ignores hits while it is closed. Each physics step
 * pulls the piece towards the hand, runs the shared weapon step, then tests for a catch, caps the
 * speed and counts down two timers. A hit starts both: TimeRepear for the time on the ghost layer,
 * timeRecoverBoomerang for the next kick home.
 */
#include "weapons/projectile/Boomerang.h"

#include <cmath>
#include "fighter/CollisionWeapon.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Contact.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

Boomerang::Boomerang() : WeaponBehaviour(ControlTable::row("Boomerang")) {}

void Boomerang::start() {
    WeaponBehaviour::start();
    if (RigidBody* piece = Boom.get()) {
        InitialLayer = piece->gameObject().layer();
        // Taken before any throw, while the piece still sits in the hand; catchIt turns these back
        // into a world pose.
        heldOffset_ = transform().inverseTransformPoint(piece->position());
        heldTurn_ = piece->rotation() - transform().rotation();
    }
    if (HingeJoint* grip = control.BoomGrab.get()) grip->setEnabled(true);
}

Vec2 Boomerang::toHand() const {
    const RigidBody* piece = Boom.get();
    const RigidBody* hand = bras.get();
    return piece && hand ? hand->position() - piece->position() : Vec2{};
}

void Boomerang::physicsStep() {
    RigidBody* piece = Boom.get();
    HingeJoint* grip = control.BoomGrab.get();
    if (!piece || !grip) return;
    Distance = toHand().length();
    // The homing pull, stronger the further it is; the engine scales a force by the step itself.
    piece->addForce(toHand() * retrunspeed * std::abs(Distance / kHomingScale));
    WeaponBehaviour::physicsStep();
    const bool thrown = !grip->enabled();
    if (thrown) {
        timeToRetakeBoomerang += 1;
        // Without the wait a throw would be caught at once, as it starts within reach of the hand.
        // The first catch can come on the 21st counted step.
        if (timeToRetakeBoomerang > kCatchAfter && Distance < catchDistance) catchIt();
    }
    if (piece->velocity().length() > kMaxSpeed) piece->setVelocity(piece->velocity().normalized() * kMaxSpeed);
    if (TimeRepear > 0) {
        TimeRepear -= 1;
        // Set to 20 by passThrough, the count reaches 2 after 18 steps and the piece can touch
        // things again.
        if (TimeRepear <= kBackOnLayerAt) piece->gameObject().setLayer(InitialLayer);
    }
    if (timeRecoverBoomerang > 0) {
        timeRecoverBoomerang -= 1;
        if (timeRecoverBoomerang == kKickAt) {
            Log::info("BOOMERANG RETOURNE");
            piece->addImpulse(toHand() * retrunspeed * kKick);
            // Rearmed only while the piece is loose, so after a catch the timer runs out and stays
            // at zero.
            if (!grip->enabled()) timeRecoverBoomerang = kKickEvery;
        }
    }
}

void Boomerang::ability(Vec2 power) {
    RigidBody* piece = Boom.get();
    HingeJoint* grip = control.BoomGrab.get();
    if (!piece || !grip) return;
    grip->setEnabled(false);
    piece->addImpulse(power * control.speed);
    piece->addTorque(control.speed * kSpin);
    // A fresh throw has no kick pending; only the steady pull brings it home until a hit sets this
    // timer.
    timeRecoverBoomerang = 0;
    timeToRetakeBoomerang = 0;
    if (CollisionWeapon* hit = BoomStat.get()) {
        hit->chocpowerWeapon = kThrownPush;
        hit->DAMAGE = kThrownDamage;
    }
}

void Boomerang::catchIt() {
    RigidBody* piece = Boom.get();
    // Back in the hand where it was held, so that the grip does not snap it across the arena.
    piece->gameObject().transform().setPose(transform().transformPoint(heldOffset_), transform().rotation() + heldTurn_);
    // Motion is cleared before the grip closes, so the hinge takes hold of a piece at rest.
    piece->setVelocity({});
    piece->setAngularVelocity(0);
    control.BoomGrab->setEnabled(true);
    timeToRetakeBoomerang = 0;
    if (CollisionWeapon* hit = BoomStat.get()) {
        hit->chocpowerWeapon = kHeldPush;
        hit->DAMAGE = kHeldDamage;
    }
}

void Boomerang::passThrough() {
    if (RigidBody* piece = Boom.get()) piece->gameObject().setLayer(kGhostLayer);
    // A hit during the ghost time starts the count again from 20.
    TimeRepear = kPassThrough;
}

void Boomerang::burstAt(Vec2 at) {
    if (GameObject* sparks = explosion.get()) ProjectileLauncher::show(*sparks, at);
}

void Boomerang::pieceContact(const Contact& contact) {
    HingeJoint* grip = control.BoomGrab.get();
    if (!grip || grip->enabled()) return;
    const GameObject& other = *contact.otherObject;
    const int layer = other.layer();
    // Layers are tested before the tag, so an object on 8 or 11 takes this branch even if tagged
    // "arme".
    if (layer == 8 || layer == 11) {
        passThrough();
        for (int i = 0; i < contact.pointCount; ++i) burstAt(contact.points[i]);
        timeRecoverBoomerang = kKickAfterFighter;
    } else if (other.compareTag("arme")) {
        passThrough();
        timeRecoverBoomerang = kKickEvery;
        for (int i = 0; i < contact.pointCount; ++i) {
            burstAt(contact.points[i]);
            if (RigidBody* piece = Boom.get()) {
                // Applied once per contact point, so two points kick twice as hard. Distance is
                // the value from the latest physics step: at 10 each kick is 20 / 7, about 2.9
                // times retrunspeed.
                piece->addImpulse(toHand() * retrunspeed * kClashKick * std::abs(Distance / kHomingScale));
            }
        }
    }
}

}  // namespace ka
