/*
 * Checks how anchors, pivot, size and output size turn into positions on a canvas, using a pad
 * with a knob inside it. SetUp builds the tree and sets the output size on the camera; the tests
 * then change a field and read the rects back at once, with no frame in between. The values are
 * therefore worked out from the current fields when asked for.
 */
#include <gtest/gtest.h>

#include <array>
#include "Harness.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ka {
namespace {

// A 200 x 200 pad anchored at the lower right of a 1920 x 1080 output with its pivot on its own
// lower right corner, 40 px in from the right edge and 30 px up, with a centred knob inside.
class RectTransformTest : public ::testing::Test {
protected:
    test::Harness h;
    RectTransform* pad = nullptr;
    RectTransform* knob = nullptr;

    void SetUp() override {
        h.build([&](Scene& s) {
            Camera& camera = s.createObject("Main Camera").addComponent<Camera>();
            camera.pixelWidth = 1920;
            camera.pixelHeight = 1080;
            GameObject& canvas = s.createObject("Canvas");
            canvas.addComponent<Canvas>();
            GameObject& padObject = s.createObject("Pad", &canvas.transform());
            pad = &padObject.addComponent<RectTransform>();
            // The pivot lands at 1920 - 40 = 1880 and 0 + 30 = 30. The pad extends left and up
            // from there, over x 1680..1880 and y 30..230.
            pad->anchorMin = pad->anchorMax = pad->pivot = {1, 0};
            pad->sizeDelta = {200, 200};
            pad->anchoredPosition = {-40, 30};
            knob = &s.createObject("Knob", &padObject.transform()).addComponent<RectTransform>();
            knob->sizeDelta = {80, 80};
        });
    }
};

TEST_F(RectTransformTest, CornersRunLowerLeftUpperLeftUpperRightLowerRight) {
    std::array<Vec2, 4> expected{Vec2{1680, 30}, Vec2{1680, 230}, Vec2{1880, 230}, Vec2{1880, 30}};
    EXPECT_EQ(pad->worldCorners(), expected);
    EXPECT_EQ(pad->position(), (Vec2{1880, 30}));
    // rect() is relative to the pivot, which sits on the lower right corner here, so x runs from
    // -200 to 0.
    EXPECT_EQ(pad->rect().min, (Vec2{-200, 0}));
    EXPECT_EQ(pad->rect().max, (Vec2{0, 200}));
    EXPECT_EQ(knob->canvasRect().center(), (Vec2{1780, 130})) << "a child is placed in its parent's rect";
}

TEST_F(RectTransformTest, ScreenPointsBecomeOffsetsFromThePivot) {
    struct Case {
        Vec2 screen;
        Vec2 local;
    };
    // The local point is the screen point less the pivot's position: 1780 - 1880 = -100 and 130 -
    // 30 = 100.
    for (Case c : {Case{{1780, 130}, {-100, 100}},  // pad centre
                   Case{{1880, 30}, {0, 0}},        // the pivot itself
                   Case{{1600, 300}, {-280, 270}}}) {  // outside the pad still converts
        std::optional<Vec2> local = pad->screenPointToLocalPoint(c.screen);
        ASSERT_TRUE(local.has_value());
        EXPECT_EQ(*local, c.local) << c.screen.x << "," << c.screen.y;
    }
}

TEST_F(RectTransformTest, PlacingThePivotMovesTheWholeRectAndItsChildren) {
    pad->setPosition({1500, 100});
    // Corner 0 is the lower left: 1500 - 200 = 1300. The knob's centre follows at 1300 + 100 =
    // 1400 and 100 + 100 = 200.
    EXPECT_EQ(pad->worldCorners()[0], (Vec2{1300, 100}));
    EXPECT_EQ(knob->canvasRect().center(), (Vec2{1400, 200}));
    // The pivot stays at (1500, 100) and the rect shifts around it, from x 1300..1500 to
    // 1400..1600.
    pad->pivot = {0.5f, 0.5f};
    EXPECT_EQ(pad->canvasRect().center(), pad->position()) << "the anchored position stays when the pivot moves";
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheOutputSize) {
    RectTransform* band = nullptr;
    h.build([&](Scene& s) {
        band = &s.createObject("Band", &s.find("Canvas")->transform()).addComponent<RectTransform>();
        band->anchorMin = {0, 1};
        band->anchorMax = {1, 1};
        band->pivot = {0.5f, 1};
        // With stretched anchors sizeDelta is added to the distance between them: 1920 - 100 =
        // 1820 wide, centred as 50..1870. In y the anchors coincide, so 60 is the full height,
        // hanging down from 1080.
        band->sizeDelta = {-100, 60};
    });
    EXPECT_EQ(band->canvasRect().min, (Vec2{50, 1020}));
    EXPECT_EQ(band->canvasRect().max, (Vec2{1870, 1080}));
    h.scene().find("Main Camera")->getComponent<Camera>()->pixelWidth = 1280;
    // 1280 - 100 = 1180 wide, still 50 in from either side: 50 + 1180 = 1230.
    EXPECT_EQ(band->canvasRect().max.x, 1230);
}

TEST_F(RectTransformTest, ARectOnNoCanvasCannotConvert) {
    RectTransform* loose = nullptr;
    h.build([&](Scene& s) { loose = &s.createObject("Loose").addComponent<RectTransform>(); });
    // Without a canvas above it the rect answers with an empty optional, so callers have to check
    // before using the point.
    EXPECT_FALSE(loose->screenPointToLocalPoint({10, 10}).has_value());
}

}  // namespace
}  // namespace ka
