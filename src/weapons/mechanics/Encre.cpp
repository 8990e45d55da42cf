/*
 * Takes an ink blob through one throw, from kFlying to a crate in mid-air, a wall against
 * something it cannot link to, or a link to a fighter or weapon. A contact and the step count
 * compete to pick the outcome, and Col then shuts out further contacts. Crate and wall switch the
 * blob off and stretch an object from Solid between encreOrigin and the blob's last place. A link
 * hides the blob but keeps it active, because physicsStep does the pulling and onDisable lets go.
 */
#include "weapons/mechanics/Encre.h"

#include <cmath>
#include "arena/DestroyInTime.h"
#include "fighter/CollisionWeapon.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/DistanceJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/mechanics/solidEncre.h"

namespace ka {
namespace {

constexpr Color kBlueCrate{0, 1, 1};
constexpr Color kRedCrate{1, 1, 0};
constexpr Color kSteel{0, 0, 0, 1};

// The fighters' bodies and the weapons: what the blob links to rather than sets on.
bool linksTo(int layer) {
    for (int l : {8, 9, 11, 12, 18, 19, 16}) {
        if (layer == l) return true;
    }
    return false;
}

void setShown(const Ref<SpriteRenderer>& look, bool shown) {
    if (look) look->setEnabled(shown);
}

}  // namespace

void Encre::start() {
    if (!source) {
        if (GameObject* effects = scene().find("SoundEffect")) source = effects->getComponent<AudioSource>();
    }
    TraitEncre = gameObject().getComponent<Line>();
    // lateFrame writes points 0 and 1 without checking the size, so the line must hold exactly two
    // from here on.
    if (TraitEncre && TraitEncre->points.size() != 2) TraitEncre->points.assign(2, Vec2{});
    traitFin = &gameObject();
    state = kFlying;
    count = 0;
    Col = false;
}

// Pinceau switches the blob off and on for a throw, so this is where a used blob becomes new: it
// shows the sprite and collider that the last outcome hid, and drops a leftover joint connection.
void Encre::onEnable() {
    collider_ = gameObject().getComponent<Collider>();
    look_ = gameObject().getComponent<SpriteRenderer>();
    life_ = gameObject().getComponent<DestroyInTime>();
    joint_ = Pinceau ? Pinceau->getComponent<DistanceJoint>() : nullptr;
    showSelf(true);
    if (DistanceJoint* joint = joint_.get()) {
        joint->setEnabled(false);
        joint->connectedBody = nullptr;
    }
    traitFin = &gameObject();
    state = kFlying;
    count = 0;
    Col = false;
}

void Encre::onDisable() {
    // Covers the ways a link can end, whether the held body is gone, the blob is thrown again or
    // something else switches it off. Without it the joint would go on holding the body.
    if (state == kLinked) {
        if (DistanceJoint* joint = joint_.get()) {
            joint->setEnabled(false);
            joint->connectedBody = nullptr;
        }
        CorpsGrab = nullptr;
    }
    Col = false;
    count = 0;
}

void Encre::lateFrame() {
    Line* line = TraitEncre.get();
    // traitFin is the blob itself in flight and the caught object once linked, so the line follows
    // either without asking for the state.
    if (!line || !encreOrigin || !traitFin) return;
    line->points[0] = encreOrigin->transform().position().xy();
    line->points[1] = traitFin->transform().position().xy();
}

void Encre::physicsStep() {
    count += 1;
    // A blob that has met nothing by this step sets where it is; one already linked is left alone.
    if (count == kCrateStep && state == kFlying) makeCrate();
    if (state == kLinked) {
        RigidBody* held = CorpsGrab.get();
        if (held && held->gameObject().activeInHierarchy() && Dir) {
            // The pull grows with the length at the moment of linking, not the present one: a link
            // of length 3 pulls three times as hard as one of length 1.
            held->addForce(Dir->direction * (Dist * kLinkPullPerUnit));
        } else {
            // Ending the link by switching the blob off leaves the clean-up to onDisable.
            gameObject().setActive(false);
        }
    }
}

void Encre::contactBegin(const Contact& contact) {
    // Contacts that begin in the first steps of a throw are ignored.
    if (Col || count < kFirstContactStep || state == kCrate || !contact.otherObject) return;
    GameObject& other = *contact.otherObject;
    if (!linksTo(other.layer())) {
        if (other.compareTag("Untagged") && other.layer() == 10) return;
        makeWall();
        return;
    }
    // Another blob on a linkable layer is passed over, and so is an object without a rigid body;
    // in both cases this blob flies on.
    if (other.getComponent<Encre>()) return;
    if (RigidBody* body = contact.otherBody) link(other, *body);
}

void Encre::makeCrate() {
    Col = true;
    state = kCrate;
    // The blob can go before the solid is placed, because traitFin still refers to it and its
    // transform marks the far end.
    vanish();
    play(PowerAbilityCaisse);
    GameObject* solid = takeSolid();
    // With no solid free the blob is spent anyway, after its sound.
    if (!solid) return;
    // Solids are shared between both outcomes, so this one may have been a wall before. Whatever
    // makeWall sets must be set back here, and the other way round: freezes, scripts, pictures,
    // delays, colour and tag.
    if (auto* body = solid->getComponent<RigidBody>()) {
        body->setFreezeX(false);
        body->setFreezeY(false);
        body->setFreezeRotation(false);
    }
    auto* shape = solid->getComponent<solidEncre>();
    if (shape) {
        shape->setEnabled(true);
        setShown(shape->Box, true);
        setShown(shape->barAcier, false);
    }
    if (auto* hit = solid->getComponent<CollisionWeapon>()) {
        hit->setEnabled(true);
        hit->TimeCollision = 0;
        hit->TimeReCollision = 0;
    }
    placeSolid(*solid);
    if (auto* look = solid->getComponent<SpriteRenderer>()) look->color = Isblue ? kBlueCrate : kRedCrate;
    solid->tag = "arme";
    solid->setActive(true);
    // Written after activation, so that this value stands even if switching the object on resets
    // the timer.
    if (auto* timer = solid->getComponent<DestroyInTime>()) timer->time = kCrateExtraLife;
}

void Encre::makeWall() {
    Col = true;
    state = kWall;
    vanish();
    play(PowerAbilitySolid);
    GameObject* solid = takeSolid();
    if (!solid) return;
    if (auto* body = solid->getComponent<RigidBody>()) {
        body->setFreezeX(true);
        body->setFreezeY(true);
        body->setFreezeRotation(true);
    }
    if (auto* shape = solid->getComponent<solidEncre>()) {
        shape->setEnabled(false);
        setShown(shape->barAcier, true);
        setShown(shape->Box, false);
    }
    // A wall has its CollisionWeapon switched off, while a crate has it on with both delays at
    // zero.
    if (auto* hit = solid->getComponent<CollisionWeapon>()) {
        hit->setEnabled(false);
        hit->TimeCollision = kWallHitDelay;
        hit->TimeReCollision = kWallHitDelay;
    }
    placeSolid(*solid);
    if (auto* look = solid->getComponent<SpriteRenderer>()) look->color = kSteel;
    // Feet bounce off it.
    solid->tag = "rebond";
    solid->setActive(true);
    if (auto* timer = solid->getComponent<DestroyInTime>()) timer->time = kWallExtraLife;
}

void Encre::link(GameObject& other, RigidBody& body) {
    play(PowerAbilityLink);
    state = kLinked;
    showSelf(false);
    traitFin = &other;
    // Measured to the object's own position, not to the point of contact. The whole part counts
    // for the timer: a length of 3.7 takes 2 * 3 = 6 from its time.
    float length = encreOrigin ? distance(other.transform().position().xy(), encreOrigin->transform().position().xy()) : 0;
    if (DistanceJoint* joint = joint_.get()) {
        joint->connectedBody = &body;
        // Both automatic settings go off before the joint is enabled, so that it keeps the anchor
        // and distance given here.
        joint->autoConfigureConnectedAnchor = false;
        joint->connectedAnchor = {};
        joint->autoConfigureDistance = false;
        joint->setDistance(length);
        joint->setEnabled(true);
    }
    CorpsGrab = &body;
    // A longer link lasts longer.
    if (life_) life_->time -= 2 * static_cast<int>(length);
    Dist = length;
    Col = true;
}

void Encre::vanish() {
    showSelf(false);
    gameObject().setActive(false);
}

// Being inactive is what marks a solid as free, so the caller has to activate the one it gets or
// the next call may return it again.
GameObject* Encre::takeSolid() const {
    for (const Ref<GameObject>& s : Solid) {
        if (s && !s->activeInHierarchy()) return s.get();
    }
    return nullptr;
}

void Encre::placeSolid(GameObject& solid) const {
    Vec2 from = encreOrigin ? encreOrigin->transform().position().xy() : transform().position().xy();
    Vec2 to = traitFin ? traitFin->transform().position().xy() : transform().position().xy();
    Vec2 d = to - from;
    Transform& t = solid.transform();
    t.setPosition(Vec3{(from + to) * 0.5f, t.position().z});
    t.setRotation(portable::atan2(d.y, d.x) * kRadToDeg - angleRot);
    t.setLocalScale(Vec3{d.length(), 1, 1});
}

// Leaves the object itself active, which a link needs in order to keep receiving its steps.
void Encre::showSelf(bool shown) {
    if (collider_) collider_->setEnabled(shown);
    setShown(look_, shown);
}

void Encre::play(const AudioClipPtr& clip) {
    if (source && clip) source->playOneShot(*clip);
}

}  // namespace ka
