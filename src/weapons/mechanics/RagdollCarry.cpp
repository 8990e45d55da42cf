/*
 * Collapses a rag doll to a point and restores it later. switchOffColliders and gather walk the
 * object tree and note what they change in two lists; release works from those lists and empties
 * them, which is also what ends carrying(). A second rotation-freezing gather before a release
 * would record the already frozen rotation as the body's own, and release would then leave it
 * frozen.
 */
#include "weapons/mechanics/RagdollCarry.h"

#include "fighter/Pied.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ka {

BodyConstraints BodyConstraints::of(const RigidBody& body) {
    return {body.freezeX(), body.freezeY(), body.freezeRotation()};
}

void BodyConstraints::applyTo(RigidBody& body) const {
    body.setFreezeX(x);
    body.setFreezeY(y);
    body.setFreezeRotation(rotation);
}

void RagdollCarry::reserve(size_t colliders, size_t bodies) {
    colliders_.reserve(colliders);
    bodies_.reserve(bodies);
}

void RagdollCarry::switchOffColliders(GameObject& root, Skip skip) {
    forEachBelow<Collider>(root, skip, [&](Collider& c) {
        if (!c.enabled()) return;
        c.setEnabled(false);
        colliders_.emplace_back(&c);
    });
}

void RagdollCarry::gather(GameObject& root, Vec2 at, Skip skip, bool freezeRotation) {
    forEachBelow<RigidBody>(root, skip, [&](RigidBody& body) {
        // Read before the freeze below, or release would hand back the frozen rotation.
        bodies_.push_back({&body, BodyConstraints::of(body)});
        if (freezeRotation) {
            if (auto* foot = body.gameObject().getComponent<Pied>()) foot->haut = false;
            body.setFreezeRotation(true);
        }
        // Placed rather than moved, so that it is there whatever moves the body later; and moved
        // to where it now is, so that a move queued earlier in this step cannot take it back.
        body.transform().setPosition(Vec3{at, body.transform().position().z});
        body.movePosition(at);
        body.setVelocity({});
        body.setAngularVelocity(0);
    });
}

void RagdollCarry::restoreColliders() {
    for (const Ref<Collider>& c : colliders_) {
        if (c) c->setEnabled(true);
    }
    // Clearing keeps the reserved capacity for the next carry.
    colliders_.clear();
}

void RagdollCarry::release(bool frozen) {
    restoreColliders();
    for (const Carried& carried : bodies_) {
        if (RigidBody* body = carried.body.get()) (frozen ? BodyConstraints{true, true, true} : carried.had).applyTo(*body);
    }
    bodies_.clear();
}

// Reaches only bodies still listed, so it has to come before release.
void RagdollCarry::setVelocity(Vec2 velocity) const {
    for (const Carried& carried : bodies_) {
        if (RigidBody* body = carried.body.get()) body->setVelocity(velocity);
    }
}

}  // namespace ka
