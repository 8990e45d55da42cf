#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "platform/Math.h"
#include "platform/render/Mesh.h"

namespace ka {

// Where a shape sits inside its sprite: moved by offset, turned by rotation degrees about it.
struct ShapePlacement {
    Vec2 offset{};
    float rotation = 0;
};

// A vector drawing defined in code: a list of flat-coloured shapes in local units (world units
// at scale 1), tessellated into one indexed triangle mesh when first drawn or measured. Later
// shapes are drawn over earlier ones. Scenes build the same sprites at every load: sprites with
// the same shapes share one mesh, made once a run, so a reload costs the list of shapes only.
// Besides the full mesh, a sprite has coarser ones for small sizes on screen: the curves cut into
// as few segments as keep them within a fifth of a pixel of the true curve, one mesh per step of
// a factor of sqrt 2 in scale, each made at its first draw and kept.
// Shared between renderers as std::shared_ptr<const Sprite>.
class Sprite {
public:
    struct Bounds {
        Vec2 min{}, max{};
        Vec2 center() const { return (min + max) * 0.5f; }
        Vec2 size() const { return max - min; }
    };

    // A simple polygon (convex or not, either winding).
    Sprite& polygon(std::vector<Vec2> points, Color color, ShapePlacement at = {});
    Sprite& circle(float radius, Color color, ShapePlacement at = {});
    // A segment from a to b with round ends of the given radius.
    Sprite& capsule(Vec2 a, Vec2 b, float radius, Color color, ShapePlacement at = {});
    // A box of the given full size centred on the placement, corners rounded by cornerRadius.
    Sprite& roundedBox(Vec2 size, float cornerRadius, Color color, ShapePlacement at = {});
    // The band between two circles about the placement, made of touching quads so that nothing
    // in it is drawn twice.
    Sprite& ring(float innerRadius, float outerRadius, Color color, ShapePlacement at = {});
    // A polyline of the given width with round joints and caps.
    Sprite& stroke(std::vector<Vec2> points, float width, Color color, ShapePlacement at = {});

    // The same shapes grown outwards by margin, all in one colour: drawn behind the original,
    // it makes an outline.
    Sprite grown(float margin, Color color) const;

    // The full mesh: the curves cut as finely as the largest sizes need.
    const Mesh& mesh() const;
    // The mesh for drawing at pixelsPerUnit output pixels per local unit: never finer than mesh().
    const Mesh& mesh(float pixelsPerUnit) const;
    Bounds bounds() const;
    bool empty() const { return mesh().empty(); }

private:
    enum class Kind { Polygon, Circle, Capsule, RoundedBox, Stroke, Ring };
    struct Shape {
        Kind kind;
        std::vector<Vec2> points;  // polygon / stroke points, capsule ends
        Vec2 size{};               // rounded box; a ring's inner radius in x
        float radius = 0;          // circle, capsule, corner radius, half stroke width, ring's outer radius
        Color color;
        ShapePlacement at;
    };

    // Levels of detail by scale, sqrt 2 apart, from the coarsest (level 0) up; the last is the full mesh.
    static constexpr int kLevels = 32;
    static constexpr int kFullDetail = kLevels - 1;

    Sprite& add(Shape shape);
    // The mesh of one level of detail, made at first use and shared by sprites of the same shapes.
    const Mesh& meshAt(int level) const;
    // The shape's triangles on their own for a level; the same shape always gives the same ones.
    static Mesh tessellate(const Shape& shape, int level);
    // Each distinct shape is tessellated once a run per level.
    static const Mesh& tessellated(const Shape& shape, int level);
    // The shape's exact bytes: only bit-identical shapes share triangles.
    static void appendKey(std::string& key, const Shape& shape);

    using MeshLevels = std::array<std::shared_ptr<const Mesh>, kLevels>;

    std::vector<Shape> shapes_;
    // Made at the first draw and shared by copies of the sprite until one of them changes: a
    // sprite being built, copied and grown costs no more than its shapes.
    mutable std::shared_ptr<MeshLevels> meshes_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace ka
