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
    void addTriangles(std::vector<Vec2> ring);

    std::vector<Vec2> points_;
};

}  // namespace ka
