/*
 * Floods the fight scene with random touch events and checks that the input queue stays short and
 * that the pads return to zero. Events are queued by injectTouch and consumed by the harness's
 * steps, so the queue is measured between the two. A closing lift for every finger must then leave
 * no touches, no queued events and no stick value.
 */
#include <gtest/gtest.h>

#include <random>
#include "app/InputScript.h"
#include "app/InputScriptFeeder.h"
#include "app/StickFingers.h"
#include "content/GameScenes.h"
#include "fighter/TouchJoystick.h"
#include "platform/GameFieldRegistry.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManagerFields.h"
#include "Harness.h"

namespace ka {
namespace {

// Far more fingers than a screen carries, each put down, dragged, lifted and cancelled at random
// over the fight's four pads and around them, every frame.
TEST(TouchStormTest, AfterAStormOfFingersEverySticksReadsZeroAndTheQueueStaysBounded) {
    test::Harness h;
    registerGameScenes(h.registry());
    GameFieldRegistry fields;
    GameManagerFields::registerAll(fields);
    // Set before the scene is loaded, so that the fight starts in two-player mode.
    ASSERT_EQ(fields.set(h.engine(), "OnePlayer", "0"), "");
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.steps(1);

    std::vector<const GameObject*> pads;
    for (InputScript::Stick stick : InputScript::kSticks) {
        const GameObject* pad = StickFingers::findPad(h.scene(), stick);
        ASSERT_NE(pad, nullptr) << InputScript::name(stick);
        pads.push_back(pad);
    }
    constexpr int kFingers = 200;
    constexpr int kStormSteps = 400;
    // Each finger's events fold to at most three while it waits; only kMaxFingers fingers count.
    constexpr std::size_t kQueueBound = 3 * Input::kMaxFingers + 2;

    // The fixed seed makes the generator's sequence repeat from run to run, so a failure can be
    // looked at again.
    std::mt19937 random(20);
    auto somewhere = [&]() {
        // The upper bound is inclusive, so one index lies past the last pad and stands for a point
        // anywhere on the screen.
        std::uniform_int_distribution<std::size_t> which(0, pads.size());
        Vec2 screen = Canvas::outputSize(h.scene());
        if (std::size_t i = which(random); i < pads.size()) {
            RectTransform::Rect rect = pads[i]->getComponent<RectTransform>()->canvasRect();
            // The rim is at 0.5 from the centre, so these points reach a fifth of the pad's size
            // beyond it.
            std::uniform_real_distribution<float> across(-0.7f, 0.7f);
            return rect.center() + Vec2{across(random) * rect.width(), across(random) * rect.height()};
        }
        std::uniform_real_distribution<float> x(0, screen.x), y(0, screen.y);
        return Vec2{x(random), y(random)};
    };
    Input& input = h.engine().input();
    std::size_t longestQueue = 0;
    for (int step = 0; step < kStormSteps; ++step) {
        for (int finger = 0; finger < kFingers; ++finger) {
            std::uniform_int_distribution<int> actions(0, 5);
            for (int a = actions(random); a > 0; --a) {
                // Drawn without regard to the finger's state, so a finger may move or lift without
                // ever having gone down. The cast relies on the actions having the values 0 to 3.
                auto action = static_cast<TouchAction>(std::uniform_int_distribution<int>(0, 3)(random));
                input.injectTouch(finger, action, somewhere());
            }
        }
        // Taken before the step drains the queue, when it is at its longest.
        longestQueue = std::max(longestQueue, input.queuedEvents());
        h.steps(1);
    }
    EXPECT_LE(longestQueue, kQueueBound);

    for (int finger = 0; finger < kFingers; ++finger) input.injectTouch(finger, TouchAction::Up, somewhere());
    h.steps(5);
    EXPECT_EQ(input.touchCount(), 0u);
    EXPECT_EQ(input.queuedEvents(), 0u);
    for (const GameObject* pad : pads) {
        const auto* stick = pad->getComponent<TouchJoystick>();
        ASSERT_NE(stick, nullptr) << pad->name;
        EXPECT_EQ(stick->inputVector.x, 0) << pad->name;
        EXPECT_EQ(stick->inputVector.y, 0) << pad->name;
    }
}

}  // namespace
}  // namespace ka
