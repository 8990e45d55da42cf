/*
 * Checks the triangle meshes made from sprite shapes by measuring them. Summed triangle areas are
 * compared with areas known from geometry, for the full mesh and for coarser ones chosen by the
 * size on screen, while bounds serve to check placement and outlines. Mesh addresses matter as
 * well: equal addresses show that a mesh is reused, and shared between sprites of the same shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <numbers>
#include "platform/render/Sprite.h"

namespace ka {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float coveredArea(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
             c = mesh.vertices[mesh.indices[i + 2]].position;
        // Each triangle counts as positive whatever its winding, so an overlap or a triangle
        // outside the shape adds to the sum and cannot cancel out.
        area += 0.5f * std::abs(cross(b - a, c - a));
    }
    return area;
}

struct ShapeCase {
    const char* name;
    std::function<void(Sprite&)> build;
    float expectedArea;
};

class SpriteTessellation : public ::testing::TestWithParam<ShapeCase> {};

// The triangles of a filled shape cover it once: no gaps, no overlaps, no flipped ears.
TEST_P(SpriteTessellation, TrianglesCoverTheShapeArea) {
    Sprite sprite;
    GetParam().build(sprite);
    // Curves are made of straight pieces and miss a little area, hence the margin of one percent.
    EXPECT_NEAR(coveredArea(sprite.mesh()), GetParam().expectedArea, 0.01f * GetParam().expectedArea);
}

// The L is a 2 by 2 square without one unit corner, so 3. The rounded box loses (4 - pi) * 0.25 at
// its corners, about 0.21 of 8. The capsule is a circle of radius 0.5 and a strip of width 1 and
// length sqrt(5), together about 3.02.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SpriteTessellation,
    ::testing::Values(
        ShapeCase{"Circle", [](Sprite& s) { s.circle(1.5f, {1, 0, 0}); }, kPi * 1.5f * 1.5f},
        ShapeCase{"ConcaveClockwiseL",
                  [](Sprite& s) { s.polygon({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, {0, 1, 0}); }, 3.0f},
        ShapeCase{"RoundedBox", [](Sprite& s) { s.roundedBox({4, 2}, 0.5f, {0, 0, 1}); },
                  8.0f - (4.0f - kPi) * 0.25f},
        ShapeCase{"Capsule", [](Sprite& s) { s.capsule({-1, 0}, {1, 1}, 0.5f, {1, 1, 0}); },
                  kPi * 0.25f + std::sqrt(5.0f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sprite, PlacementMovesAndTurnsAShapeAndBoundsFollow) {
    Sprite sprite;
    sprite.roundedBox({2, 1}, 0, {1, 1, 1}, {.offset = {3, 0}, .rotation = 90});
    Sprite::Bounds b = sprite.bounds();
    // The turn makes the 2 by 1 box 1 wide and 2 tall, and the offset then centres it on x 3.
    // Turning after moving would carry it to (0, 3) instead.
    EXPECT_NEAR(b.min.x, 2.5f, 1e-4f);
    EXPECT_NEAR(b.max.x, 3.5f, 1e-4f);
    EXPECT_NEAR(b.min.y, -1.0f, 1e-4f);
    EXPECT_NEAR(b.max.y, 1.0f, 1e-4f);
}

TEST(Sprite, GrownCopyIsLargerByTheMarginInOneColour) {
    Sprite sprite;
    sprite.circle(1, {1, 0, 0}).polygon({{2, -1}, {4, -1}, {3, 1}}, {0, 1, 0});
    Color rim{0.1f, 0.1f, 0.1f, 1};
    Sprite outline = sprite.grown(0.25f, rim);
    Sprite::Bounds inner = sprite.bounds(), outer = outline.bounds();
    EXPECT_NEAR(outer.min.x, inner.min.x - 0.25f, 1e-2f);
    // The triangle's right corner at x 4 must end at 4.25, which calls for a rounded corner: a
    // sharp one would reach about 4.40.
    EXPECT_NEAR(outer.max.x, inner.max.x + 0.25f, 1e-2f);
    EXPECT_NEAR(outer.min.y, inner.min.y - 0.25f, 1e-2f);
    for (const Vertex& v : outline.mesh().vertices) ASSERT_EQ(v.color, rim);
}

// Shapes with curves, for the levels of detail: each with its area and its outline's length.
struct CurvedCase {
    const char* name;
    std::function<void(Sprite&)> build;
    float area;
    float perimeter;
};

class SpriteDetailBySize : public ::testing::TestWithParam<std::tuple<CurvedCase, float>> {};

// At any size on screen the coarser mesh loses at most a fifth of a pixel along the outline,
// is never finer than the full mesh, and is made once: the same triangles come back each draw.
TEST_P(SpriteDetailBySize, CurvesStayWithinAFifthOfAPixel) {
    const auto& [shape, pixelsPerUnit] = GetParam();
    Sprite sprite;
    shape.build(sprite);
    const Mesh& sized = sprite.mesh(pixelsPerUnit);
    // Area in pixels grows with the square of the scale, the outline's length only with the scale
    // itself. For the circle at 64 pixels per unit the limit is 0.2 * pi * 64, about 40 of its
    // 3217 square pixels.
    float lostPixels = (shape.area - coveredArea(sized)) * pixelsPerUnit * pixelsPerUnit;
    EXPECT_LE(lostPixels, 0.2f * shape.perimeter * pixelsPerUnit);
    // A coarser mesh may also gain a little area, for example where straight pieces narrow the
    // hole of a ring, so up to one percent is allowed.
    EXPECT_GE(lostPixels, -0.01f * shape.area * pixelsPerUnit * pixelsPerUnit);
    EXPECT_LE(sized.indices.size(), sprite.mesh().indices.size());
    // The full mesh was asked for in between, so this also shows that making it left the sized one
    // in place.
    EXPECT_EQ(&sprite.mesh(pixelsPerUnit), &sized);
    Sprite same;
    shape.build(same);
    EXPECT_EQ(&same.mesh(pixelsPerUnit), &sized) << "sprites of the same shapes share their meshes";
}

// Five shapes at four sizes make twenty tests. The perimeter counts every edge: the ring has two
// circles, 2 * pi * (0.4 + 0.5) = 1.8 * pi, and the stroke two straight sides of 2 and two half
// circles of radius 0.25.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SpriteDetailBySize,
    ::testing::Combine(
        ::testing::Values(
            CurvedCase{"Circle", [](Sprite& s) { s.circle(0.5f, {1, 0, 0}); }, kPi * 0.25f, kPi},
            CurvedCase{"Capsule", [](Sprite& s) { s.capsule({-1, 0}, {1, 0}, 0.5f, {1, 1, 0}); }, kPi * 0.25f + 2,
                       kPi + 4},
            CurvedCase{"RoundedBox", [](Sprite& s) { s.roundedBox({4, 2}, 0.5f, {0, 0, 1}); },
                       8.0f - (4.0f - kPi) * 0.25f, 12.0f - 4 + kPi},
            CurvedCase{"Ring", [](Sprite& s) { s.ring(0.4f, 0.5f, {1, 0, 1}); }, kPi * (0.25f - 0.16f), kPi * 1.8f},
            CurvedCase{"Stroke", [](Sprite& s) { s.stroke({{0, 0}, {2, 0}}, 0.5f, {0, 1, 1}); }, kPi * 0.0625f + 1,
                       kPi * 0.5f + 4}),
        ::testing::Values(1.0f, 3.0f, 20.0f, 64.0f)),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the size is cast to int to
        // lose its decimal point.
        return std::string(std::get<0>(info.param).name) + "At" +
               std::to_string(static_cast<int>(std::get<1>(info.param))) + "PixelsPerUnit";
    });

TEST(Sprite, SmallOnScreenTakesFewerTrianglesAndHugeOrUnknownSizesTheFullMesh) {
    Sprite sprite;
    sprite.circle(0.2f, {1, 0, 0}).capsule({0, 0}, {1, 0}, 0.1f, {0, 1, 0});
    size_t full = sprite.mesh().indices.size();
    EXPECT_LT(sprite.mesh(50).indices.size(), full / 2);
    EXPECT_EQ(&sprite.mesh(1e6f), &sprite.mesh());
    EXPECT_EQ(&sprite.mesh(0), &sprite.mesh());
    // Comparisons with NaN come out false, so the choice of a level has to be written in a way
    // that still ends at the full mesh.
    EXPECT_EQ(&sprite.mesh(std::numeric_limits<float>::quiet_NaN()), &sprite.mesh());
}

}  // namespace
}  // namespace ka
