/*
 * Checks the function that decides whether a triangle can colour a pixel on a 1280x720 output.
 * Pixel centres lie at half coordinates such as (10.5, 20.5), and the table places triangles
 * around, beside and far away from them.
 */
#include <gtest/gtest.h>

#include "platform/render/PixelCoverage.h"

namespace ka {
namespace {

struct CoverageCase {
    const char* name;
    Vec2 a, b, c;
    // False is a promise that no centre is reached; true only means that the triangle has to be
    // kept.
    bool mayCover;
};

class PixelCoverage : public ::testing::TestWithParam<CoverageCase> {};

// Dropping a triangle that colours a pixel loses part of the picture: every case that reaches a
// centre, even on an edge or a corner, must be kept; only those clear of every centre may go.
TEST_P(PixelCoverage, KeepsEveryTriangleThatMayReachAPixelCentre) {
    const CoverageCase& t = GetParam();
    EXPECT_EQ(mayCoverPixelCentre(t.a, t.b, t.c, 1280, 720), t.mayCover);
    // Reversing the corners flips the sign of the triangle's area, which must not change the
    // answer.
    EXPECT_EQ(mayCoverPixelCentre(t.c, t.b, t.a, 1280, 720), t.mayCover) << "the other winding";
}

// The edges at y 20.51 and 20.53 frame the margin: 0.01 from the centre is kept, 0.03 is dropped.
// SliverBesideACentreInItsBox has (10.5, 20.5) in its bounding box, but its slanted edge passes at
// y 20.4 there, so a box check alone would keep it. LongSliverAlongARowOfCentres crosses y 30.5 at
// x 300 and covers centres from there on.
INSTANTIATE_TEST_SUITE_P(
    Triangles, PixelCoverage,
    ::testing::Values(
        CoverageCase{"SpeckBetweenCentres", {10.6f, 20.6f}, {10.9f, 20.6f}, {10.6f, 20.9f}, false},
        CoverageCase{"SpeckAroundACentre", {10.4f, 20.4f}, {10.7f, 20.4f}, {10.4f, 20.7f}, true},
        CoverageCase{"CornerOnACentre", {10.5f, 20.5f}, {10.9f, 20.6f}, {10.6f, 20.9f}, true},
        CoverageCase{"EdgeThroughACentre", {10.0f, 20.5f}, {11.0f, 20.5f}, {10.5f, 20.9f}, true},
        CoverageCase{"EdgeJustShortOfACentre", {10.0f, 20.51f}, {11.0f, 20.51f}, {10.5f, 20.9f}, true},
        CoverageCase{"EdgeClearOfACentre", {10.0f, 20.53f}, {11.0f, 20.53f}, {10.5f, 20.9f}, false},
        CoverageCase{"SliverBesideACentreInItsBox", {10.3f, 20.2f}, {11.2f, 21.1f}, {11.2f, 20.2f}, false},
        CoverageCase{"LongSliverAlongARowOfCentres", {0.0f, 30.49f}, {600.0f, 30.49f}, {600.0f, 30.51f}, true},
        CoverageCase{"LongSliverBetweenRows", {0.0f, 30.6f}, {600.0f, 30.6f}, {600.0f, 30.9f}, false},
        CoverageCase{"FlatTriangleOnACentre", {10.0f, 20.5f}, {11.0f, 20.5f}, {12.0f, 20.5f}, true},
        CoverageCase{"LeftOfTheOutput", {-40.0f, 10.0f}, {-0.6f, 10.0f}, {-20.0f, 400.0f}, false},
        CoverageCase{"AboveTheOutput", {10.0f, 720.6f}, {900.0f, 725.0f}, {300.0f, 900.0f}, false},
        CoverageCase{"ReachingTheLastColumn", {1279.4f, 10.0f}, {1300.0f, 10.0f}, {1300.0f, 40.0f}, true},
        CoverageCase{"CornersFarOffCoveringAll", {-5000.0f, -5000.0f}, {9000.0f, -5000.0f}, {640.0f, 9000.0f}, true}),
    [](const ::testing::TestParamInfo<CoverageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ka
