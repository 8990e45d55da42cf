#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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
    EXPECT_NEAR(coveredArea(sprite.mesh()), GetParam().expectedArea, 0.01f * GetParam().expectedArea);
}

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
    EXPECT_NEAR(outer.max.x, inner.max.x + 0.25f, 1e-2f);
    EXPECT_NEAR(outer.min.y, inner.min.y - 0.25f, 1e-2f);
    for (const Vertex& v : outline.mesh().vertices) ASSERT_EQ(v.color, rim);
}

}  // namespace
}  // namespace ka
