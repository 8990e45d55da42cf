/*
 * Computes a radial force from this object's position to a body's centre of mass, weakened by the
 * chosen falloff.
 */
#include "platform/physics/PointEffector.h"

#include <algorithm>
#include "platform/Transform.h"

namespace ka {

Vec2 PointEffector::forceOn(Vec2 centerOfMass) const {
    Vec2 away = centerOfMass - transform().position().xy();
    // Magnitude 100 at distance 4 with scale 0.5 gives scaled 2: 50 linear, 25 squared. The floor
    // of 1 keeps the force from growing close in.
    float scaled = std::max(1.0f, away.length() * distanceScale);
    float strength = forceMagnitude;
    if (falloff == Falloff::InverseLinear) strength /= scaled;
    if (falloff == Falloff::InverseSquare) strength /= scaled * scaled;
    return away.normalized() * strength;
}

}  // namespace ka
