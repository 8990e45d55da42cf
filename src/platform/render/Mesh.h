#pragma once
#include <span>
#include <vector>
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/render/Painter.h"

namespace ka {

// An indexed triangle list with the filled shapes everything is drawn from. The vectors keep
// their capacity across clear(), so a mesh rebuilt every frame stops allocating.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void clear();
    bool empty() const { return indices.empty(); }
    int addVertex(Vec2 position, Color color);
    void addTriangle(int a, int b, int c);

    // A convex outline, either winding.
    void addConvex(std::span<const Vec2> ring, Color color);
    // A simple polygon, convex or not, either winding.
    void addPolygon(std::span<const Vec2> points, Color color);
    void addDisc(Vec2 center, float radius, Color color, int segments);
    // A polyline with round joints and caps; width and colour given per point.
    void addStroke(std::span<const Vec2> points, std::span<const float> halfWidths, std::span<const Color> colors,
                   int roundSegments);

    // Draws the mesh mapped by toScreen (local units to output pixels), its colours multiplied by tint.
    void draw(Painter& painter, const Affine2& toScreen, Color tint) const;

private:
    // Covers the convex outline of the n vertices from first on, swept from vertex from to vertex to.
    void sweep(int first, int n, int from, int to);
    // Reorders the triangles from firstIndex on: the even ones, then the odd ones.
    void interleave(int firstIndex);
    static std::vector<int>& interleaveScratch();

public:
    // Enough segments for a circle of this radius in pixels to look round.
    static int segmentsForPixelRadius(float radiusPixels);
    // Appends the points of an arc (both ends included) to ring.
    static void appendArc(std::vector<Vec2>& ring, Vec2 center, float radius, float fromDegrees, float toDegrees,
                          int segments);
};

}  // namespace ka
