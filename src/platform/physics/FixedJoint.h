#pragma once
#include "platform/physics/Joint.h"

namespace ka {

// Holds two bodies in their relative pose at creation (a b2WeldJoint).
class FixedJoint : public Joint {
protected:
    b2Joint* createJoint(b2World& world, b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) override;
};

}  // namespace ka
