#include "platform/physics/PolygonCollider.h"

#include <algorithm>
#include <array>
#include "platform/physics/ShapeBuilding.h"

namespace ka {
namespace {

// Twice the area, positive when counter-clockwise: a unit square gives 2 or -2.
float signedArea2(const std::vector<Vec2>& ring) {
    float sum = 0;
    for (size_t i = 0; i < ring.size(); ++i) sum += cross(ring[i], ring[(i + 1) % ring.size()]);
    return sum;
}

// Counter-clockwise ring: every turn is to the left.
bool isConvex(const std::vector<Vec2>& ring) {
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        // Zero is a straight run of points and still counts as convex.
        if (cross(ring[(i + 1) % n] - ring[i], ring[(i + 2) % n] - ring[(i + 1) % n]) < 0) return false;
    }
    return true;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Strict tests leave points on an edge outside, so a point that touches the ear does not block
    // it.
    return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) > 0;
}

}  // namespace

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    // The working ring's room is taken with the points: a collider rebuilt as its object is
    // switched on mid-fight allocates nothing.
    ring_.reserve(points_.size());
    if (isActiveAndEnabled()) rebuild();
}

void PolygonCollider::createShapes(const Affine2& toBody) {
    if (points_.size() < 3) return;
    ring_.clear();
    for (Vec2 p : points_) ring_.push_back(toBody.apply(p + offset()));
    // Reversing only flips the direction; the outline stays the same.
    if (signedArea2(ring_) < 0) std::reverse(ring_.begin(), ring_.end());
    b2PolygonShape whole;
    if (ring_.size() <= b2_maxPolygonVertices && isConvex(ring_)) {
        if (makeConvexPolygon(ring_, whole)) addShape(whole);
        return;
    }
    addTriangles(ring_);
}

// Ear clipping: cut off a convex corner with no other point inside it, until a triangle is left.
void PolygonCollider::addTriangles(std::vector<Vec2>& ring) {
    // Each pass removes one point, so a simple pentagon takes at most three.
    while (ring.size() >= 3) {
        size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            // An inward or straight corner is no ear.
            if (cross(b - a, c - b) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j != i && j != (i + 1) % n && j != (i + n - 1) % n) empty = !insideTriangle(ring[j], a, b, c);
            }
            if (!empty) continue;
            std::array<Vec2, 3> ear{a, b, c};
            b2PolygonShape piece;
            if (makeConvexPolygon(ear, piece)) addShape(piece);
            // The corner goes even when makeConvexPolygon refuses the piece, so the loop still
            // advances.
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return;  // self-crossing outline: keep the pieces found so far
    }
}

}  // namespace ka
