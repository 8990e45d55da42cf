/*
 * Turns the unit x vector by the angle and scales it, ignoring where the body is.
 */
#include "platform/physics/AreaEffector.h"

#include "platform/Transform.h"

namespace ka {

Vec2 AreaEffector::forceOn(Vec2) const {
    float degrees = useWorldAxes ? forceAngle : forceAngle + transform().rotation();
    return ka::rotate({1, 0}, degrees) * forceMagnitude;
}

}  // namespace ka
