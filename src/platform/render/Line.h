#pragma once
#include <vector>
#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"

namespace ka {

// A drawn polyline with round joints and caps. Width and colour run from the start values to the
// end values along its length: gradient skies (a short, very wide line), ropes, gauges, trails.
class Line : public Drawable {
public:
    std::vector<Vec2> points;
    // World points, or points in the object's own space (moved, turned and scaled with it).
    bool worldSpace = true;
    // In world units.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    void draw(Painter& painter, const Camera& camera) override;

private:
    // Rebuilt every frame in output pixels; kept to reuse their storage.
    std::vector<Vec2> screenPoints_;
    std::vector<float> halfWidths_;
    std::vector<Color> colors_;
    Mesh mesh_;
};

}  // namespace ka
