/*
 * Makes one disc in the body's frame, since a Box2D circle cannot become an ellipse.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/physics/ShapeBuilding.h"

namespace ka {

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    if (isActiveAndEnabled()) rebuild();
}

void CircleCollider::createShapes(const Affine2& toBody) {
    b2CircleShape circle;
    circle.m_radius = radius_ * largestStretch(toBody);
    // A radius of zero, below zero or within Box2D's slop yields no fixture.
    if (circle.m_radius <= b2_linearSlop) return;
    Vec2 centre = toBody.apply(offset());
    circle.m_p.Set(centre.x, centre.y);
    addShape(circle);
}

}  // namespace ka
