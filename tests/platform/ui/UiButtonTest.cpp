/*
 * Sends taps through the engine's input to a button and counts its onClick calls, showing that a
 * press needs both the down and the lift over the button.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"

namespace ka {
namespace {

// A 200 x 100 button in the lower-left corner of a 1280 x 720 canvas.
TEST(UiButtonTest, PressesOnlyWhenTheFingerLiftsOverIt) {
    test::Harness h;
    int presses = 0;
    h.build([&](Scene& s) {
        GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& button = s.createObject("Yes", &canvas.transform());
        auto& rect = button.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = {200, 100};
        // The image is what a touch can hit; the button on the same object then handles the
        // pointer.
        button.addComponent<UiImage>();
        button.addComponent<UiButton>().onClick = [&] { ++presses; };
    });
    // Down and up get a frame each, so they are dispatched as two separate events. Every tap ends
    // with the lift, which frees finger 3 for the next one.
    auto tap = [&](Vec2 down, Vec2 up) {
        h.engine().input().injectTouch(3, TouchAction::Down, down);
        h.frame();
        h.engine().input().injectTouch(3, TouchAction::Up, up);
        h.frame();
    };
    tap({50, 50}, {60, 40});
    EXPECT_EQ(presses, 1);
    tap({50, 50}, {600, 400});
    EXPECT_EQ(presses, 1) << "dragged off before lifting: no press";
    tap({600, 400}, {50, 50});
    EXPECT_EQ(presses, 1) << "went down elsewhere: not this button's finger";
}

}  // namespace
}  // namespace ka
