#pragma once
#include "platform/physics/Effector.h"

namespace ka {

// Pushes bodies in one direction: forceAngle degrees from the x axis, in world axes or this
// object's own.
class AreaEffector : public Effector {
public:
    float forceAngle = 0;
    bool useWorldAxes = false;

protected:
    Vec2 forceOn(Vec2 centerOfMass) const override;
};

}  // namespace ka
