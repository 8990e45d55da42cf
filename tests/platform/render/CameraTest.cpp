/*
 * Checks the camera's conversion between world units and pixels in both directions, then the rule
 * that picks a scene's main camera. Each test builds its own scene through a harness and keeps
 * pointers to the cameras made inside the build callback. The mapping tests set the size fields
 * directly on the live camera and expect the next conversion to use them. The selection test turns
 * cameras off one after another and asks again, so its checks depend on their order.
 */
#include <gtest/gtest.h>

#include <string>
#include "Harness.h"
#include "platform/render/Camera.h"

namespace ka {
namespace {

Camera& addCamera(Scene& s, std::string name, Vec2 at) {
    GameObject& o = s.createObject(std::move(name));
    o.transform().setPosition(at);
    return o.addComponent<Camera>();
}

struct Output {
    int width, height;
};

class CameraMapping : public ::testing::TestWithParam<Output> {};

TEST_P(CameraMapping, ScreenAndWorldRoundTripAndCornersMapToTheView) {
    test::Harness h;
    Camera* camera = nullptr;
    h.build([&](Scene& s) { camera = &addCamera(s, "Main Camera", {2, 1}); });
    // size is half the view's height in world units, so the view here is 8 units tall and its
    // width follows from the output's aspect ratio.
    camera->size = 4;
    camera->pixelWidth = GetParam().width;
    camera->pixelHeight = GetParam().height;
    float w = static_cast<float>(GetParam().width), hgt = static_cast<float>(GetParam().height);

    for (Vec2 world : {Vec2{2, 1}, Vec2{-3.5f, 4.25f}, Vec2{10, -7}}) {
        Vec2 back = camera->screenToWorld(camera->worldToScreen(world));
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
    }
    // The camera's position is the middle of the screen; the lower left corner is the origin.
    Vec2 middle = camera->worldToScreen({2, 1});
    EXPECT_NEAR(middle.x, w / 2, 1e-3f);
    EXPECT_NEAR(middle.y, hgt / 2, 1e-3f);
    Vec2 lowerLeft = camera->screenToWorld({0, 0});
    // At 1280x720 half the width is 4 * 1280 / 720 = 7.11 units, which puts the left edge at
    // -5.11; at 1024x768 it is 5.33 units and the edge lies at -3.33.
    EXPECT_NEAR(lowerLeft.x, 2 - 4 * w / hgt, 1e-4f);
    EXPECT_NEAR(lowerLeft.y, 1 - 4, 1e-4f);
    Vec2 upperRight = camera->worldToScreen({2 + 4 * w / hgt, 1 + 4});
    EXPECT_NEAR(upperRight.x, w, 1e-2f);
    EXPECT_NEAR(upperRight.y, hgt, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(AspectRatios, CameraMapping, ::testing::Values(Output{1280, 720}, Output{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(CameraMapping, KnownPointAtSixteenByNine) {
    test::Harness h;
    Camera* camera = nullptr;
    h.build([&](Scene& s) { camera = &addCamera(s, "Main Camera", {0, 0}); });
    camera->size = 5;  // 72 pixels per unit on 1280x720
    Vec2 p = camera->worldToScreen({1, -2});
    EXPECT_NEAR(p.x, 640 + 72, 1e-3f);
    EXPECT_NEAR(p.y, 360 - 144, 1e-3f);
}

TEST(CameraMain, PrefersTheObjectNamedMainCameraThenTheFirstEnabledOne) {
    test::Harness h;
    Camera *first = nullptr, *named = nullptr, *disabled = nullptr;
    // The disabled camera is made first and the named one last, so neither taking the first camera
    // nor taking the first enabled one would give the answer expected below.
    h.build([&](Scene& s) {
        disabled = &addCamera(s, "Off", {});
        disabled->setEnabled(false);
        first = &addCamera(s, "Side", {});
        named = &addCamera(s, "Main Camera", {});
    });
    EXPECT_EQ(Camera::main(h.scene()), named);
    named->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(h.scene()), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(h.scene()), nullptr);
}

}  // namespace
}  // namespace ka
