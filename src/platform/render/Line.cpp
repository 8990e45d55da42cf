/*
 * Turns the points into a stroke mesh in output pixels and hands it to the painter. A first pass
 * over the points measures the length, a second sets each one's width and colour by the share
 * travelled.
 */
#include "platform/render/Line.h"

#include <algorithm>
#include "platform/render/Camera.h"

namespace ka {

void Line::draw(Painter& painter, const Camera& camera) {
    if (points.empty()) return;
    Affine2 toScreen = camera.worldToScreenMatrix();
    float widthScale = camera.pixelsPerUnit();
    if (!worldSpace) {
        Affine2 local = transform().worldMatrix();
        toScreen = toScreen * local;
        // Uneven scale gives one average factor: 2 by 8 has determinant 16, so widths grow 4
        // times.
        widthScale *= std::sqrt(std::abs(local.determinant()));
    }

    screenPoints_.clear();
    halfWidths_.clear();
    colors_.clear();
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += distance(points[i - 1], points[i]);
    float travelled = 0;
    float widest = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += distance(points[i - 1], points[i]);
        // Zero length, as with a single point, takes the start values.
        float t = total > 0 ? travelled / total : 0.0f;
        float halfWidth = 0.5f * lerp(startWidth, endWidth, t) * widthScale;
        screenPoints_.push_back(toScreen.apply(points[i]));
        halfWidths_.push_back(halfWidth);
        colors_.push_back(lerp(startColor, endColor, t));
        widest = std::max(widest, halfWidth);
    }
    mesh_.clear();
    mesh_.addStroke(screenPoints_, halfWidths_, colors_, Mesh::segmentsForPixelRadius(widest));
    painter.triangles(mesh_.vertices, mesh_.indices);
}

}  // namespace ka

