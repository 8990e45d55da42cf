#pragma once
#include <vector>
#include "platform/physics/Collider.h"

namespace ka {

// A polygon through points (in its object's space, moved by the offset). A convex polygon of up
// to eight points is one shape; any other is cut into triangles.
class PolygonCollider : public Collider {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void createShapes(const Affine2& toBody) override;

private:
    void addTriangles(std::vector<Vec2>& ring);

    std::vector<Vec2> points_;
    // The outline in the body's frame, kept between rebuilds so that a collider that grows every
    // step (a mound rising) allocates nothing.
    std::vector<Vec2> ring_;
};

}  // namespace ka
