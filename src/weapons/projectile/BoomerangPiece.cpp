/*
 * One boomerang's cycle between hand and air, with the grip joint's enabled flag as the state. A
 * throw opens the grip and sets the thrown hit values; home pulls towards the hand, while fly
 * counts steps, caps the speed and has the piece caught once it is near. Touching a fighter or a
 * weapon in flight moves both boomerangs to another layer for a while and schedules a kick
 * homeward. rememberGrip has to run before the first catch, which relies on the stored pose.
 */
#include "weapons/projectile/BoomerangPiece.h"

#include <cmath>
#include "fighter/CollisionWeapon.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Contact.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

void BoomerangPiece::rememberGrip() {
    RigidBody* piece = Boom.get();
    RigidBody* hand = bras.get();
    if (!piece || !hand) return;
    InitialLayer = piece->gameObject().layer();
    const Transform& frame = hand->gameObject().transform();
    // Kept relative to the hand, so it fits whatever pose the hand has later: a piece at 30
    // degrees in a hand at 10 stores 20, and a catch with the hand at 90 sets 110.
    heldOffset_ = frame.inverseTransformPoint(piece->position());
    heldTurn_ = piece->rotation() - frame.rotation();
    if (HingeJoint* grip = BoomGrab.get()) grip->setEnabled(true);
}

bool BoomerangPiece::held() const {
    const HingeJoint* grip = BoomGrab.get();
    return grip && grip->enabled();
}

Vec2 BoomerangPiece::toHand() const {
    const RigidBody* piece = Boom.get();
    const RigidBody* hand = bras.get();
    return piece && hand ? hand->position() - piece->position() : Vec2{};
}

// The vector to the hand already grows with the distance and is multiplied by it again, so twice
// as far means four times the force.
void BoomerangPiece::home() {
    RigidBody* piece = Boom.get();
    if (!piece) return;
    Distance = toHand().length();
    // Stronger the further it is; the engine scales a force by the step itself.
    piece->addForce(toHand() * retrunspeed * std::abs(Distance / kHomingScale));
}

void BoomerangPiece::throwIt(Vec2 power, float impulse) {
    RigidBody* piece = Boom.get();
    HingeJoint* grip = BoomGrab.get();
    if (!piece || !grip || !grip->enabled()) return;
    grip->setEnabled(false);
    piece->addImpulse(power * impulse);
    piece->addTorque(impulse * kSpin);
    // Drops any kick left over from the last flight; the next one has to be scheduled by a new
    // contact.
    timeRecoverBoomerang = 0;
    timeToRetakeBoomerang = 0;
    if (CollisionWeapon* hit = BoomStat.get()) {
        hit->chocpowerWeapon = kThrownPush;
        hit->DAMAGE = kThrownDamage;
    }
}

void BoomerangPiece::fly() {
    RigidBody* piece = Boom.get();
    HingeJoint* grip = BoomGrab.get();
    if (!piece || !grip) return;
    if (!grip->enabled()) {
        timeToRetakeBoomerang += 1;
        // Without the delay a fresh throw could be caught at once, as the piece is still close to
        // the hand it left.
        if (timeToRetakeBoomerang > kCatchAfter && Distance < catchDistance) catchIt();
    }
    if (piece->velocity().length() > kMaxSpeed) piece->setVelocity(piece->velocity().normalized() * kMaxSpeed);
    if (TimeRepear > 0) {
        TimeRepear -= 1;
        if (TimeRepear <= kBackOnLayerAt) onLayer(InitialLayer);
    }
    if (timeRecoverBoomerang > 0) {
        timeRecoverBoomerang -= 1;
        if (timeRecoverBoomerang == kKickAt) {
            Log::info("BOOMERANG RETOURNE");
            piece->addImpulse(toHand() * retrunspeed * kKick);
            // A kick that finds the piece still out sets the counter again, so kicks go on for as
            // long as it is loose.
            if (!grip->enabled()) timeRecoverBoomerang = kKickEvery;
        }
    }
}

void BoomerangPiece::catchIt() {
    RigidBody* piece = Boom.get();
    const Transform& frame = bras->gameObject().transform();
    // Back in the hand where it was held, so that the grip does not snap it across the arena.
    piece->gameObject().transform().setPose(frame.transformPoint(heldOffset_), frame.rotation() + heldTurn_);
    // Stops the flight before the grip closes, so that no speed or spin is passed on to the hand.
    piece->setVelocity({});
    piece->setAngularVelocity(0);
    BoomGrab->setEnabled(true);
    timeToRetakeBoomerang = 0;
    if (CollisionWeapon* hit = BoomStat.get()) {
        hit->chocpowerWeapon = kHeldPush;
        hit->DAMAGE = kHeldDamage;
    }
}

// Both boomerangs change together, and when the time is up fly gives both of them this piece's
// InitialLayer.
void BoomerangPiece::onLayer(int layer) {
    if (RigidBody* piece = Boom.get()) piece->gameObject().setLayer(layer);
    if (BoomerangPiece* other = AutreBoomerang.get()) {
        if (RigidBody* piece = other->Boom.get()) piece->gameObject().setLayer(layer);
    }
}

void BoomerangPiece::passThrough() {
    onLayer(kGhostLayer);
    TimeRepear = kPassThrough;
}

void BoomerangPiece::burstAt(Vec2 at) {
    if (GameObject* sparks = explosion.get()) ProjectileLauncher::show(*sparks, at);
}

void BoomerangPiece::contactBegin(const Contact& contact) {
    if (held()) return;
    const GameObject& other = *contact.otherObject;
    const int layer = other.layer();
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
                // Added once per contact point, so a touch at two points kicks about twice as
                // hard.
                piece->addImpulse(toHand() * retrunspeed * kClashKick * std::abs(Distance / kHomingScale));
            }
        }
    }
}

}  // namespace ka
