#pragma once
#include <box2d/box2d.h>
#include <span>
#include "platform/Math.h"
#include "platform/Transform.h"

namespace ka {

// Shape helpers shared by the colliders: they refuse what Box2D would assert on.

// A convex polygon from points already in the body's frame; false when too small or degenerate.
bool makeConvexPolygon(std::span<const Vec2> points, b2PolygonShape& out);
// How much a map stretches lengths, at most, over all directions.
float largestStretch(const Affine2& m);

}  // namespace ka
