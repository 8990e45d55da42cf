#include <gtest/gtest.h>

#include <filesystem>
#include "Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/Line.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {
namespace {

constexpr Color kSky{0.2f, 0.4f, 0.8f};
constexpr Color kRed{0.9f, 0.1f, 0.1f};
constexpr Color kGreen{0.1f, 0.8f, 0.2f};
constexpr Color kOrange{1.0f, 0.6f, 0.0f};
constexpr Color kRim{0.05f, 0.05f, 0.05f};

SpriteRenderer& addSprite(Scene& s, SpritePtr sprite, Vec3 at) {
    GameObject& o = s.createObject("Sprite");
    o.transform().setPosition(at);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::move(sprite);
    return r;
}

// Camera at the origin, 10 units tall on 640x360 (36 pixels per unit):
//   a red box at z 0 with a dark outline, a green disc overlapping it nearer the viewer (z -1),
//   a small orange box far behind (z 5) but one sorting order up, and a black-to-white line.
class OffscreenRender : public ::testing::Test {
protected:
    test::Harness h;
    Camera* camera = nullptr;

    void SetUp() override {
        h.build([&](Scene& s) {
            GameObject& eye = s.createObject("Main Camera");
            camera = &eye.addComponent<Camera>();
            camera->size = 5;
            camera->backgroundColor = kSky;

            addSprite(s, std::make_shared<Sprite>(Sprite().roundedBox({2, 2}, 0, kRed)), {-2, 0, 0})
                .setOutline(0.2f, kRim);
            // The disc reaches from x -2 to 0 and the red box from -3 to -1, so they share the
            // strip from -2 to -1, where depth decides.
            addSprite(s, std::make_shared<Sprite>(Sprite().circle(1, kGreen)), {-1, 0, -1});
            // By depth alone this box would be drawn first and disappear under the red box and the
            // disc; its sorting order lifts it above both.
            addSprite(s, std::make_shared<Sprite>(Sprite().roundedBox({0.4f, 0.4f}, 0.1f, kOrange)), {-1.3f, 0, 5})
                .sortingOrder = 1;

            auto& line = s.createObject("Line").addComponent<Line>();
            line.points = {{2, -3}, {2, 3}};
            line.startWidth = line.endWidth = 1;
            line.startColor = {0, 0, 0};
            line.endColor = {1, 1, 1};
        });
    }
};

// Call this after the target has rendered: the conversion uses the camera's pixel size, which must
// match the target's for the right pixel to be read. The position is cut down to whole pixels,
// counted from the lower left.
void expectColorAt(const OffscreenTarget& target, const Camera& camera, Vec2 world, Color expected) {
    Vec2 p = camera.worldToScreen(world);
    Color c = target.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    SCOPED_TRACE(testing::Message() << "at world (" << world.x << ", " << world.y << ")");
    // The margin of 0.03 is about 7 steps of an 8-bit channel, which leaves room for rounding.
    EXPECT_NEAR(c.r, expected.r, 0.03f);
    EXPECT_NEAR(c.g, expected.g, 0.03f);
    EXPECT_NEAR(c.b, expected.b, 0.03f);
}

TEST_F(OffscreenRender, DrawsByOrderThenDepthWithOutlinesAndGradients) {
    OffscreenTarget target(640, 360);
    ASSERT_TRUE(target.ready());
    target.render(h.scene());

    // World (0, 4) becomes pixel (320, 324), as 180 + 4 * 36 = 324, well above the box and the
    // disc, which end near y 1.
    expectColorAt(target, *camera, {0, 4}, kSky);
    expectColorAt(target, *camera, {-2.7f, 0.5f}, kRed);
    expectColorAt(target, *camera, {-3.1f, 0}, kRim);             // outline just outside the box
    // This point is 0.78 from the disc's centre, within its radius of 1, and above the orange box,
    // which ends at y 0.2.
    expectColorAt(target, *camera, {-1.5f, 0.6f}, kGreen);        // nearer disc over the box
    expectColorAt(target, *camera, {-1.3f, 0}, kOrange);          // higher order beats depth
    expectColorAt(target, *camera, {2, 0}, {0.5f, 0.5f, 0.5f});  // halfway along the gradient
    // The line starts at y -3, so this point is 0.1 / 6 of the way up, a grey of about 0.017,
    // which the margin lets pass.
    expectColorAt(target, *camera, {2, -2.9f}, {0.01f, 0.01f, 0.01f});
}

TEST_F(OffscreenRender, ScreenshotIsWrittenAsPngOrFailsWithALogLine) {
    std::filesystem::path file = h.dataDir() / "shot.png";
    ASSERT_TRUE(writeScreenshot(h.engine(), file, 320, 180));
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 100u);

    std::filesystem::path unwritable = h.dataDir() / "missing" / "shot.png";
    EXPECT_FALSE(writeScreenshot(h.engine(), unwritable, 320, 180));
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_TRUE(Log::lines().back().text.starts_with("Screenshot " + unwritable.string() + " not written"));
    // A disk that takes nothing: the picture is encoded whole, but its file gets nothing.
    EXPECT_FALSE(writeScreenshot(h.engine(), "/dev/full", 320, 180));
    EXPECT_EQ(Log::lines().back().text, "Screenshot /dev/full not written: No space left on device");
}

}  // namespace
}  // namespace ka
