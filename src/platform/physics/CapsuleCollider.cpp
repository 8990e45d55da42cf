/*
 * Splits a capsule into two end discs and a joining box, all measured in the body's frame so that
 * the object's scale is included. A change of size or direction rebuilds the fixtures if the
 * collider is enabled.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "platform/physics/ShapeBuilding.h"

namespace ka {

void CapsuleCollider::setSize(Vec2 size) {
    size_ = size;
    if (isActiveAndEnabled()) rebuild();
}

void CapsuleCollider::setDirection(Direction direction) {
    direction_ = direction;
    if (isActiveAndEnabled()) rebuild();
}

void CapsuleCollider::createShapes(const Affine2& toBody) {
    bool vertical = direction_ == Direction::Vertical;
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 across = vertical ? Vec2{1, 0} : Vec2{0, 1};
    float length = vertical ? size_.y : size_.x;
    float width = vertical ? size_.x : size_.y;
    // In the body's frame: the ends' centres, and the radius stretched as the object is across.
    Vec2 centre = toBody.apply(offset());
    Vec2 axisInBody = toBody.applyLinear(axis * (0.5f * length));
    float axisLength = axisInBody.length();
    float radius = 0.5f * width * toBody.applyLinear(across).length();
    // A radius within Box2D's slop is too thin to collide usefully, so no fixture is made.
    if (radius <= b2_linearSlop) return;
    // The distance from the centre to each disc's centre. An upright 1 by 2 capsule has radius 0.5
    // and half length 1, so its discs sit 0.5 either way. If the width exceeds the length this is
    // 0.
    float core = std::max(0.0f, axisLength - radius);
    Vec2 along = axisInBody.normalized();
    Vec2 normal{-along.y, along.x};
    std::array<Vec2, 2> ends{centre + along * core, centre - along * core};
    for (Vec2 end : ends) {
        b2CircleShape cap;
        cap.m_radius = radius;
        cap.m_p.Set(end.x, end.y);
        addShape(cap);
        if (core <= b2_linearSlop) return;  // short enough to be one disc
    }
    std::array<Vec2, 4> side{ends[0] + normal * radius, ends[1] + normal * radius, ends[1] - normal * radius,
                             ends[0] - normal * radius};
    b2PolygonShape middle;
    if (makeConvexPolygon(side, middle)) addShape(middle);
}

}  // namespace ka
