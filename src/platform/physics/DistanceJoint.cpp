/*
 * Stores the distance and mode, and turns them into a Box2D joint when one is made. The setters
 * also work before that: without a joint the values just wait for createJoint.
 */
#include "platform/physics/DistanceJoint.h"

#include <box2d/box2d.h>
#include "platform/physics/Box2dGlue.h"

namespace ka {

void DistanceJoint::setDistance(float distance) {
    // A refused value changes neither the stored distance nor the joint.
    if (!acceptable({distance}, "distance", distance >= 0)) return;
    distance_ = distance;
    applyLengths();
}

void DistanceJoint::setMaxDistanceOnly(bool on) {
    maxDistanceOnly_ = on;
    applyLengths();
}

void DistanceJoint::applyLengths() {
    auto* joint = static_cast<b2DistanceJoint*>(box2dJoint());
    if (!joint) return;
    joint->SetLength(distance_);
    joint->SetMinLength(maxDistanceOnly_ ? 0.0f : distance_);
    joint->SetMaxLength(distance_);
    // Box2D does not solve sleeping bodies, so without this they would not respond to the new
    // length.
    wakeBodies();
}

b2Joint* DistanceJoint::createJoint(b2World& world, b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) {
    b2DistanceJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = toBox2d(localAnchorA);
    def.localAnchorB = toBox2d(localAnchorB);
    // Measured once in world space: anchors at (0, 0) and (3, 4) give 5. Clearing the flag makes a
    // later remake keep that distance instead of measuring again.
    if (autoConfigureDistance) {
        distance_ = b2Distance(a->GetWorldPoint(def.localAnchorA), b->GetWorldPoint(def.localAnchorB));
        autoConfigureDistance = false;
    }
    def.length = distance_;
    // Equal limits make the joint rigid; a zero lower limit leaves only the upper one.
    def.minLength = maxDistanceOnly_ ? 0.0f : distance_;
    def.maxLength = distance_;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace ka
