/*
 * Builds the weld that Joint::tryCreate asks for, from the bodies and anchors it is handed.
 */
#include "platform/physics/FixedJoint.h"

#include <box2d/box2d.h>
#include "platform/physics/Box2dGlue.h"

namespace ka {

b2Joint* FixedJoint::createJoint(b2World& world, b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) {
    b2WeldJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = toBox2d(localAnchorA);
    def.localAnchorB = toBox2d(localAnchorB);
    // Measured afresh at each remake: bodies at 10 and 30 degrees are welded 20 degrees apart.
    def.referenceAngle = b->GetAngle() - a->GetAngle();
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace ka
