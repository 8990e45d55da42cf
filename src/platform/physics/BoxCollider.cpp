/*
 * Builds a box as a four-cornered polygon, remaking its fixtures when the size changes while
 * enabled; otherwise the next enabling picks it up.
 */
#include "platform/physics/BoxCollider.h"

#include <array>
#include "platform/physics/ShapeBuilding.h"

namespace ka {

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    if (isActiveAndEnabled()) rebuild();
}

void BoxCollider::createShapes(const Affine2& toBody) {
    Vec2 half = size_ * 0.5f;
    Vec2 c = offset();
    // Each corner is mapped by itself, so rotation, uneven scale and shear all reach the polygon.
    std::array<Vec2, 4> corners{toBody.apply(c + Vec2{-half.x, -half.y}), toBody.apply(c + Vec2{half.x, -half.y}),
                                toBody.apply(c + Vec2{half.x, half.y}), toBody.apply(c + Vec2{-half.x, half.y})};
    b2PolygonShape box;
    if (makeConvexPolygon(corners, box)) addShape(box);
}

}  // namespace ka
