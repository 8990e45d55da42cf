/*
 * Manages the life of a Box2D joint between this object's body and connectedBody, or the world's
 * ground body. tryCreate() makes it once both b2Bodies exist and otherwise queues the component in
 * the world's waitingJoints, to be tried again. Changes that need a new joint go through
 * recreate(), which destroys and then creates; the subclass supplies the joint itself through
 * createJoint().
 */
#include "platform/physics/Joint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Box2dGlue.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace ka {

void Joint::setEnableCollision(bool on) {
    enableCollision_ = on;
    recreate();
}

bool Joint::tryCreate() {
    if (joint_) return true;
    Physics::World& world = engine().physics().world();
    RigidBody* own = gameObject().getComponent<RigidBody>();
    RigidBody* other = connectedBody.get();
    b2Body* a = own ? own->box2dBody() : nullptr;
    b2Body* b = other ? other->box2dBody() : world.ground;
    if (!a || !b) {
        // Retries come through here again, so the search keeps a joint from being queued twice.
        if (std::find(world.waitingJoints.begin(), world.waitingJoints.end(), this) == world.waitingJoints.end()) {
            world.waitingJoints.push_back(this);
        }
        return false;
    }
    std::erase(world.waitingJoints, this);
    // An undefined anchor would poison both bodies: the joint stays unmade instead.
    if (!acceptable({anchor.x, anchor.y, connectedAnchor.x, connectedAnchor.y}, "anchor")) return false;
    b2Vec2 anchorWorld = a->GetWorldPoint(toBox2d(anchor));
    // The anchor's world point is expressed in the other body's frame, so the two anchors coincide
    // at first and the joint starts unstrained.
    if (autoConfigureConnectedAnchor) {
        connectedAnchor = fromBox2d(b->GetLocalPoint(anchorWorld));
        autoConfigureConnectedAnchor = false;  // a remade joint keeps its first anchors
    }
    joint_ = createJoint(world.box2d, a, b, anchor, connectedAnchor);
    // anchor and connectedAnchor are public and may be written without a remake; anchorGap() needs
    // the values the joint really holds.
    madeAnchor_ = anchor;
    madeConnectedAnchor_ = connectedAnchor;
    joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    wakeBodies();
    return true;
}

Vec2 Joint::worldAnchor() const { return joint_ ? fromBox2d(joint_->GetAnchorA()) : Vec2{}; }

Vec2 Joint::connectedWorldAnchor() const { return joint_ ? fromBox2d(joint_->GetAnchorB()) : Vec2{}; }

Vec2 Joint::anchorGap() const {
    if (!joint_) return {};
    // Every joint kind's GetAnchorA and GetAnchorB are these two points.
    b2Vec2 held = joint_->GetBodyA()->GetWorldPoint(toBox2d(madeAnchor_));
    b2Vec2 heldOnConnected = joint_->GetBodyB()->GetWorldPoint(toBox2d(madeConnectedAnchor_));
    return fromBox2d(held) - fromBox2d(heldOnConnected);
}

// One warning per joint, whatever is refused later, so a setter called every step cannot flood the
// log.
bool Joint::refuse(bool finite, const char* what) {
    if (!warnedRefused_) {
        warnedRefused_ = true;
        Log::warning("Joint on '" + gameObject().name + "': refused " + (finite ? "an impossible " : "a non-finite ") + what);
    }
    return false;
}

void Joint::wakeBodies() {
    if (!joint_) return;
    joint_->GetBodyA()->SetAwake(true);
    joint_->GetBodyB()->SetAwake(true);
}

void Joint::setAnchor(Vec2 at) {
    if (!acceptable({at.x, at.y}, "anchor")) return;
    anchor = at;
    recreate();
}

void Joint::recreate() {
    if (!isActiveAndEnabled()) return;
    // tryCreate() returns at once while joint_ is set, so the old joint has to go first.
    destroyJoint();
    tryCreate();
}

void Joint::destroyJoint() {
    Physics::World& world = engine().physics().world();
    // Done even when no joint was made, or the world would keep a pointer to a component that is
    // disabled or gone.
    std::erase(world.waitingJoints, this);
    if (!joint_) return;
    // Needs joint_ to reach the two bodies, so it precedes the destruction.
    wakeBodies();
    world.box2d.DestroyJoint(joint_);
    joint_ = nullptr;
}

}  // namespace ka
