/*
 * Draws UI images and text into a painter that records instead of painting, then checks the
 * recorded corners, colours and text anchors. SetUp makes one 200 x 100 element, a test adds a
 * UiImage or UiText to it, and draw() turns canvas units into pixels of the painter it is given,
 * so painters of several sizes can share one scene. RecordingPainter keeps the last shape drawn
 * but gathers texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/services/PictureDownload.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace ka {
namespace {

// Keeps what it is asked to draw.
class RecordingPainter : public Painter {
public:
    RecordingPainter(int w, int h) : width_(w), height_(h) {}
    struct Text {
        std::string text;
        Vec2 anchor;
        float size;
        TextAlign align;
    };
    std::vector<Vertex> vertices;
    std::vector<Text> texts;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void clear(Color) override {}
    // Replaces what was there, so min() and max() speak of the latest call alone. The indices are
    // dropped because the tests look only at vertices.
    void triangles(std::span<const Vertex> v, std::span<const int>) override { vertices.assign(v.begin(), v.end()); }
    // Two opposite corners are enough to give a bitmap an extent, so expectBox works for it as it
    // does for triangles.
    void bitmap(const Bitmap&, Vec2 min, Vec2 max, Color tint) override {
        vertices = {{min, tint}, {max, tint}};
    }
    void text(std::string_view utf8, Vec2 anchor, float size, Color, TextAlign align, bool) override {
        texts.push_back({std::string(utf8), anchor, size, align});
    }
    Vec2 measureText(std::string_view, float, bool) override { return {}; }

    Vec2 min() const { return extreme([](float a, float b) { return std::min(a, b); }); }
    Vec2 max() const { return extreme([](float a, float b) { return std::max(a, b); }); }

private:
    // Applies pick to x and y apart, so (100, 150) and (300, 50) give a minimum of (100, 50), a
    // corner that need not be a vertex. It starts from front(), so vertices must not be empty;
    // expectBox asserts that first.
    template <class F>
    Vec2 extreme(F pick) const {
        Vec2 out = vertices.front().position;
        for (const Vertex& v : vertices) out = {pick(out.x, v.position.x), pick(out.y, v.position.y)};
        return out;
    }
    int width_, height_;
};

constexpr float kTolerance = 0.01f;

// A 1280 x 720 canvas with one element at x 100..300, y 50..150.
class UiDrawTest : public ::testing::Test {
protected:
    test::Harness h;
    GameObject* element = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        h.build([&](Scene& s) {
            camera = &s.createObject("Main Camera").addComponent<Camera>();
            GameObject& canvas = s.createObject("Canvas");
            canvas.addComponent<Canvas>();
            element = &s.createObject("Element", &canvas.transform());
            auto& rect = element->addComponent<RectTransform>();
            rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
            rect.anchoredPosition = {100, 50};
            rect.sizeDelta = {200, 100};
        });
    }
    void expectBox(const RecordingPainter& p, Vec2 min, Vec2 max) {
        // A failed ASSERT leaves this helper and not the test that called it, but it does keep
        // min() and max() off an empty list.
        ASSERT_FALSE(p.vertices.empty());
        EXPECT_NEAR(p.min().x, min.x, kTolerance);
        EXPECT_NEAR(p.min().y, min.y, kTolerance);
        EXPECT_NEAR(p.max().x, max.x, kTolerance);
        EXPECT_NEAR(p.max().y, max.y, kTolerance);
    }
};

TEST_F(UiDrawTest, PlainShapesAndSpritesFillTheRectInPainterPixels) {
    auto& image = element->addComponent<UiImage>();
    image.cornerRadius = 20;
    RecordingPainter same(1280, 720);
    image.draw(same, *camera);
    expectBox(same, {100, 50}, {300, 150});

    // A screenshot at twice the output size scales the overlay with it.
    RecordingPainter doubled(2560, 1440);
    image.shape = UiImage::Shape::Circle;
    image.draw(doubled, *camera);
    // At twice the size the rect is 200..600 by 100..300. The circle takes the shorter side, 200,
    // as its diameter around the centre at x 400, hence 300..500.
    expectBox(doubled, {300, 100}, {500, 300});

    auto sprite = std::make_shared<Sprite>();
    sprite->circle(1.0f, Color{1, 0, 0, 1}, {{5, 5}});
    image.sprite = sprite;
    image.color = Color{1, 1, 1, 0.5f};
    RecordingPainter stretched(1280, 720);
    image.draw(stretched, *camera);
    // A round sprite still fills the whole 200 x 100, so it is stretched on each axis separately.
    expectBox(stretched, {100, 50}, {300, 150});
    // Colours multiply channel by channel: the red stays 1 * 1 and the alpha becomes 1 * 0.5.
    EXPECT_EQ(stretched.vertices.front().color, (Color{1, 0, 0, 0.5f})) << "the sprite is tinted by the colour";
}

// A downloaded picture is decoded and scaled at the image's first draw, once; a failed download
// leaves the image as it was.
TEST_F(UiDrawTest, APictureHandedToAnImageIsMadeAtItsFirstDrawOnly) {
    auto& image = element->addComponent<UiImage>();
    image.color = Color{0.5f, 0.5f, 0.5f, 1};
    int decoded = 0;
    auto picture = std::make_shared<PictureDownload>();
    // The callback takes the place of the decoding work, and its counter shows when and how often
    // that is done. The eight bytes are 2 x 1 pixels of four bytes.
    picture->finishUndecoded([&decoded] {
        ++decoded;
        return std::optional<Picture>(Picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}});
    });
    image.showWhenDrawn(picture, 48);
    EXPECT_EQ(decoded, 0);
    EXPECT_EQ(image.bitmap, nullptr) << "nothing is made before a draw";

    RecordingPainter painter(1280, 720);
    image.draw(painter, *camera);
    EXPECT_EQ(decoded, 1);
    ASSERT_NE(image.bitmap, nullptr);
    EXPECT_EQ(image.bitmap->width(), 2);
    // The grey set above has been replaced: a white tint leaves the picture's own colours as they
    // are.
    EXPECT_EQ(image.color, (Color{1, 1, 1, 1}));
    expectBox(painter, {100, 50}, {300, 150});

    BitmapPtr made = image.bitmap;
    image.showWhenDrawn(picture, 48);
    image.draw(painter, *camera);
    // Compares pointers, so a bitmap made afresh would fail even with equal pixels.
    EXPECT_EQ(image.bitmap, made) << "the picture shown already is not made again";

    auto failed = std::make_shared<PictureDownload>();
    failed->finish(std::nullopt);
    image.showWhenDrawn(failed, 48);
    image.draw(painter, *camera);
    EXPECT_EQ(image.bitmap, made) << "a failed download changes nothing";
    EXPECT_EQ(decoded, 1);
}

// A renderer paying per triangle gets a small sprite's curves in fewer pieces, over the same box.
TEST_F(UiDrawTest, ASmallSpriteTakesFewerTrianglesWhereTrianglesCost) {
    struct TriangleCostPainter : RecordingPainter {
        using RecordingPainter::RecordingPainter;
        bool fitsCurvesToSize() const override { return true; }
    };
    element->getComponent<RectTransform>()->sizeDelta = {24, 24};
    auto& image = element->addComponent<UiImage>();
    auto sprite = std::make_shared<Sprite>();
    sprite->circle(1.0f, Color{1, 0, 0, 1});
    image.sprite = sprite;
    RecordingPainter everyPixel(1280, 720);
    TriangleCostPainter everyTriangle(1280, 720);
    image.draw(everyPixel, *camera);
    image.draw(everyTriangle, *camera);
    // Multiplying before dividing keeps the integer bound close: 50 vertices give 150 / 4 = 37,
    // whereas 50 * (3 / 4) would be 0.
    EXPECT_LT(everyTriangle.vertices.size(), everyPixel.vertices.size() * 3 / 4);
    // A coarser outline may have no corner at the exact extreme, so x gets a wider tolerance of
    // 0.2, and y is only required not to leave 50..74.
    EXPECT_NEAR(everyTriangle.min().x, 100, 0.2f);
    EXPECT_NEAR(everyTriangle.max().x, 124, 0.2f);
    EXPECT_GE(everyTriangle.min().y, 50 - kTolerance);
    EXPECT_LE(everyTriangle.max().y, 74 + kTolerance);
}

TEST_F(UiDrawTest, TextSitsOnTheEdgeOrCentreItIsAlignedTo) {
    auto& label = element->addComponent<UiText>();
    label.text = "READY";
    label.fontSize = 40;
    struct Case {
        TextAlign align;
        float x;
    };
    // The anchor's y is 100 in each case, the middle of 50..150, while x follows the alignment
    // across 100..300. A new painter per case keeps the count of texts at one.
    for (Case c : {Case{TextAlign::Left, 100}, Case{TextAlign::Center, 200}, Case{TextAlign::Right, 300}}) {
        label.alignment = c.align;
        RecordingPainter p(1280, 720);
        label.draw(p, *camera);
        ASSERT_EQ(p.texts.size(), 1u);
        EXPECT_EQ(p.texts[0].anchor, (Vec2{c.x, 100}));
        EXPECT_EQ(p.texts[0].align, c.align);
        EXPECT_EQ(p.texts[0].size, 40);
    }
}

}  // namespace
}  // namespace ka
