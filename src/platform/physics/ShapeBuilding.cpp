/*
 * Turns collider geometry into what Box2D accepts: points pass count, spacing and area checks
 * before they reach the polygon, and a map is reduced to one length factor.
 */
#include "platform/physics/ShapeBuilding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ka {

bool makeConvexPolygon(std::span<const Vec2> points, b2PolygonShape& out) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    // Box2D welds points closer than half a slop and asserts when fewer than three are left.
    constexpr float kWeld = 2 * b2_linearSlop;
    std::array<b2Vec2, b2_maxPolygonVertices> kept;
    size_t n = 0;
    for (Vec2 p : points) {
        // Compared only with points already kept, so the first of a close cluster survives and the
        // order stays.
        bool far = std::all_of(kept.begin(), kept.begin() + static_cast<long>(n),
                               [&](const b2Vec2& q) { return (Vec2{q.x, q.y} - p).lengthSquared() > kWeld * kWeld; });
        if (far) kept[n++] = b2Vec2(p.x, p.y);
    }
    if (n < 3) return false;
    float area2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const b2Vec2& p = kept[i];
        const b2Vec2& q = kept[(i + 1) % n];
        area2 += p.x * q.y - p.y * q.x;
    }
    // The sum is twice the signed area; its absolute value lets either winding pass while
    // near-collinear points are refused.
    if (std::abs(area2) < 4 * kWeld * kWeld) return false;
    out.Set(kept.data(), static_cast<int32>(n));
    return true;
}

float largestStretch(const Affine2& m) {
    // With a=3, b=4, c=0, d=1 the lengths are 5 and 1, giving 5.
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

}  // namespace ka
