/*
 * Collects shapes in a list and makes triangles only when a mesh is asked for. A scale is turned
 * into a level, and meshAt() looks first in the sprite's own table, then in a run-wide map keyed
 * by the bytes of all its shapes, and only then joins the pieces that tessellated() keeps in a
 * second run-wide map. Neither map drops entries, so returned meshes stay valid after a sprite
 * changes or goes away. The maps are filled without a lock, so meshes are to be requested from one
 * thread at a time.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>

namespace ka {
namespace {

// The full mesh's segments, enough for a large round head; coarser levels never use more.
constexpr int kCircleSegments = 40;
// Segments for each quarter-circle corner, not for the whole box.
constexpr int kCornerSegments = 8;
constexpr int kRingSegments = 64;  // a wide band, as a touch pad's rim
// How far a segment's middle may lie inside the true curve, in output pixels.
constexpr float kChordDepthPixels = 0.2f;
// Level 0 draws at a quarter of a pixel per unit; each level is sqrt 2 finer.
constexpr int kLevelOfOnePixel = 4;

// Pixels per unit a level is made for: level 0 gives 0.25, level 4 gives 1 and level 6 gives 2.
float levelScale(int level) { return std::exp2(0.5f * static_cast<float>(level - kLevelOfOnePixel)); }

// Segments a whole circle of this radius in pixels needs to stay within the chord depth.
int circleSegmentsFor(float radiusPixels) {
    // For such tiny circles a triangle is close enough. Returning here also avoids dividing by
    // zero and keeps the argument of acos between 0 and 1.
    if (radiusPixels <= kChordDepthPixels) return 3;
    // A chord's middle lies radius * (1 - cos(halfAngle)) inside the circle; this solves for the
    // angle where that equals the permitted depth. A radius of 10 pixels gives acos(0.98), about
    // 0.2, and so 16 segments.
    float halfAngle = std::acos(1.0f - kChordDepthPixels / radiusPixels);
    return std::max(3, static_cast<int>(std::ceil(std::numbers::pi_v<float> / halfAngle)));
}

// A level's segments for an arc of the given share of a circle, at most full (the full mesh's count).
int arcSegments(float radius, int level, int full, int shareOfCircle, int fewest, bool fullDetail) {
    if (fullDetail) return full;
    // The division rounds up, so an arc is never coarser than its share of the circle: 17 segments
    // for a whole circle give a quarter 5, not 4.
    int needed = (circleSegmentsFor(radius * levelScale(level)) + shareOfCircle - 1) / shareOfCircle;
    return std::clamp(needed, fewest, full);
}

}  // namespace

Sprite& Sprite::polygon(std::vector<Vec2> points, Color color, ShapePlacement at) {
    return add({Kind::Polygon, std::move(points), {}, 0, color, at});
}

Sprite& Sprite::circle(float radius, Color color, ShapePlacement at) {
    return add({Kind::Circle, {}, {}, radius, color, at});
}

Sprite& Sprite::capsule(Vec2 a, Vec2 b, float radius, Color color, ShapePlacement at) {
    return add({Kind::Capsule, {a, b}, {}, radius, color, at});
}

Sprite& Sprite::roundedBox(Vec2 size, float cornerRadius, Color color, ShapePlacement at) {
    return add({Kind::RoundedBox, {}, size, cornerRadius, color, at});
}

Sprite& Sprite::ring(float innerRadius, float outerRadius, Color color, ShapePlacement at) {
    return add({Kind::Ring, {}, {innerRadius, 0}, outerRadius, color, at});
}

Sprite& Sprite::stroke(std::vector<Vec2> points, float width, Color color, ShapePlacement at) {
    return add({Kind::Stroke, std::move(points), {}, 0.5f * width, color, at});
}

Sprite& Sprite::add(Shape shape) {
    shapes_.push_back(std::move(shape));
    // The old triangles no longer match the list. Only this sprite lets go of the table; copies
    // that share it keep theirs.
    meshes_.reset();
    return *this;
}

const Mesh& Sprite::mesh() const { return meshAt(kFullDetail); }

const Mesh& Sprite::mesh(float pixelsPerUnit) const {
    // Zero, negative, NaN and infinite scales have no usable logarithm and get the full mesh.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return mesh();
    // Rounding up picks a level made for at least the requested scale: 3 pixels per unit gives
    // ceil(3.17) + 4 = 8, a level made for 4. Scales below 0.25 clamp to level 0.
    int level = static_cast<int>(std::ceil(2.0f * std::log2(pixelsPerUnit))) + kLevelOfOnePixel;
    return meshAt(std::clamp(level, 0, kFullDetail));
}

const Mesh& Sprite::meshAt(int level) const {
    if (!meshes_) meshes_ = std::make_shared<MeshLevels>();
    // A reference to the slot, so the assignment at the end fills the table and later calls return
    // before building a key.
    std::shared_ptr<const Mesh>& kept = (*meshes_)[static_cast<size_t>(level)];
    if (kept) return *kept;
    std::string key;
    for (const Shape& shape : shapes_) appendKey(key, shape);
    // The level fits in one byte, as it is below kLevels.
    key.push_back(static_cast<char>(level));
    static std::unordered_map<std::string, std::shared_ptr<const Mesh>> made;
    std::shared_ptr<const Mesh>& shared = made[key];
    if (!shared) {
        auto whole = std::make_shared<Mesh>();
        for (const Shape& shape : shapes_) {
            const Mesh& piece = tessellated(shape, level);
            int firstVertex = static_cast<int>(whole->vertices.size());
            whole->vertices.insert(whole->vertices.end(), piece.vertices.begin(), piece.vertices.end());
            // A piece numbers its vertices from 0, so its indices shift by the vertices already
            // present: after 4 of them, index 2 becomes 6. Appending in list order keeps later
            // shapes on top.
            for (int i : piece.indices) whole->indices.push_back(firstVertex + i);
        }
        shared = std::move(whole);
    }
    kept = shared;
    return *kept;
}

// Fields are written one by one because the raw bytes of a Shape would hold the vector's pointer
// instead of its points. The point count goes before the points so that neighbouring shapes in a
// joined key cannot run together. A new field that affects the triangles has to be added here, or
// different shapes would share a mesh.
void Sprite::appendKey(std::string& key, const Shape& shape) {
    auto put = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(shape.kind);
    put(shape.size);
    put(shape.radius);
    put(shape.color);
    put(shape.at.offset);
    put(shape.at.rotation);
    put(shape.points.size());
    for (Vec2 p : shape.points) put(p);
}

const Mesh& Sprite::tessellated(const Shape& shape, int level) {
    std::string key;
    appendKey(key, shape);
    key.push_back(static_cast<char>(level));
    static std::unordered_map<std::string, Mesh> made;
    auto found = made.find(key);
    // Tessellation runs only on a miss. References into the map stay valid as it grows, so the
    // caller can read the piece while others are added.
    if (found == made.end()) found = made.emplace(std::move(key), tessellate(shape, level)).first;
    return found->second;
}

Mesh Sprite::tessellate(const Shape& shape, int level) {
    Mesh mesh;
    std::vector<Vec2> ring;
    bool full = level == kFullDetail;
    int circleSegments = arcSegments(shape.radius, level, kCircleSegments, 1, 6, full);
    int halfSegments = arcSegments(shape.radius, level, kCircleSegments / 2, 2, 2, full);
    switch (shape.kind) {
        case Kind::Polygon:
            mesh.addPolygon(shape.points, shape.color);
            break;
        case Kind::Circle:
            mesh.addDisc({}, shape.radius, shape.color, circleSegments);
            break;
        case Kind::Capsule: {
            Vec2 a = shape.points[0], b = shape.points[1];
            // Equal ends give no direction to build the sides along, so the capsule becomes a
            // disc.
            if (a == b) {
                mesh.addDisc(a, shape.radius, shape.color, circleSegments);
                break;
            }
            float heading = std::atan2(b.y - a.y, b.x - a.x) * kRadToDeg;
            // Two half circles make the outline, and joining their ends gives the straight sides.
            // From (0, 0) to (2, 0) with radius 1, the first runs from (2, -1) round to (2, 1) and
            // the second from (0, 1) back to (0, -1).
            Mesh::appendArc(ring, b, shape.radius, heading - 90, heading + 90, halfSegments);
            Mesh::appendArc(ring, a, shape.radius, heading + 90, heading + 270, halfSegments);
            mesh.addConvex(ring, shape.color);
            break;
        }
        case Kind::RoundedBox: {
            Vec2 half = shape.size * 0.5f;
            // The corners cannot exceed half the shorter side: a 4 by 2 box with radius 3 gets r =
            // 1 and inner (1, 0), so its short ends become half circles.
            float r = std::clamp(shape.radius, 0.0f, std::min(half.x, half.y));
            Vec2 inner{half.x - r, half.y - r};
            int corner = arcSegments(r, level, kCornerSegments, 4, 1, full);
            Mesh::appendArc(ring, {inner.x, inner.y}, r, 0, 90, corner);
            Mesh::appendArc(ring, {-inner.x, inner.y}, r, 90, 180, corner);
            Mesh::appendArc(ring, {-inner.x, -inner.y}, r, 180, 270, corner);
            Mesh::appendArc(ring, {inner.x, -inner.y}, r, 270, 360, corner);
            mesh.addConvex(ring, shape.color);
            break;
        }
        case Kind::Stroke: {
            // A stroke takes a width and a colour for each point; here they are all the same.
            std::vector<float> halfWidths(shape.points.size(), shape.radius);
            std::vector<Color> colors(shape.points.size(), shape.color);
            mesh.addStroke(shape.points, halfWidths, colors,
                           arcSegments(shape.radius, level, kCircleSegments / 2, 1, 6, full));
            break;
        }
        case Kind::Ring: {
            int segments = arcSegments(shape.radius, level, kRingSegments, 1, 6, full);
            auto at = [segments](float radius, int i) {
                float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
                return Vec2{radius * std::cos(a), radius * std::sin(a)};
            };
            float inner = shape.size.x, outer = shape.radius;
            for (int i = 0; i < segments; ++i) {
                // Quad i ends on the same at() values that quad i + 1 starts from, so no gap opens
                // between them.
                std::array<Vec2, 4> quad{at(inner, i), at(outer, i), at(outer, i + 1), at(inner, i + 1)};
                mesh.addPolygon(quad, shape.color);
            }
            break;
        }
    }
    // Turning comes before moving, so the shape spins about its own origin: at offset (5, 0) with
    // rotation 90 it stays centred on (5, 0) instead of swinging to (0, 5).
    for (Vertex& v : mesh.vertices) v.position = rotate(v.position, shape.at.rotation) + shape.at.offset;
    return mesh;
}

Sprite Sprite::grown(float margin, Color color) const {
    Sprite out;
    for (const Shape& shape : shapes_) {
        Shape bigger = shape;
        bigger.color = color;
        switch (shape.kind) {
            case Kind::Polygon: {
                // An empty polygon has no first point to close the rim with and adds nothing.
                if (shape.points.empty()) continue;
                // The polygon plus a rim of its own outline: the polygon swept by a disc of the margin.
                out.add(bigger);
                // A stroke's radius is half its width, so the rim reaches exactly margin beyond
                // the outline, with round corners. Repeating the first point closes the loop.
                Shape rim{Kind::Stroke, shape.points, {}, margin, color, shape.at};
                rim.points.push_back(shape.points.front());
                out.add(std::move(rim));
                continue;
            }
            case Kind::RoundedBox:
                bigger.size = shape.size + Vec2{2 * margin, 2 * margin};
                // The corner centres stay put while the radius grows: 4 by 2 with radius 0.5 and
                // margin 0.25 becomes 4.5 by 2.5 with radius 0.75, both with centres 1.5 from the
                // middle in x.
                bigger.radius = std::clamp(shape.radius, 0.0f, 0.5f * std::min(shape.size.x, shape.size.y)) + margin;
                break;
            case Kind::Ring:
                // The band also grows inwards, and its hole closes at 0 when the margin exceeds
                // the inner radius.
                bigger.size.x = std::max(0.0f, shape.size.x - margin);
                bigger.radius = shape.radius + margin;
                break;
            case Kind::Circle:
            case Kind::Capsule:
            case Kind::Stroke:
                bigger.radius = shape.radius + margin;
                break;
        }
        out.add(std::move(bigger));
    }
    return out;
}

// Measured on the full mesh, so the result does not depend on the scale drawn at. A sprite without
// triangles gives a zero box; otherwise the search starts at a real vertex, so a drawing away from
// the origin is not stretched to include it.
Sprite::Bounds Sprite::bounds() const {
    const Mesh& m = mesh();
    if (m.vertices.empty()) return {};
    Bounds b{m.vertices.front().position, m.vertices.front().position};
    for (const Vertex& v : m.vertices) {
        b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y)};
        b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y)};
    }
    return b;
}

}  // namespace ka
