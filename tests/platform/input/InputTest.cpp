/*
 * Feeds made-up touch, mouse and key events into Input and checks what game code sees after each
 * beginFrame, and what physics sees after each beginStep. Injected events queue until the next
 * frame; a lift that arrives with its press is held back a frame so that both phases show. Two
 * table-driven suites replay event lists for one finger, the first per frame and the second per
 * step, and single tests cover positions, the mouse, queue limits and the engine's own frame call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>
#include "Harness.h"
#include "platform/input/Input.h"

namespace ka {
namespace {

struct Injection {
    TouchAction action;
    Vec2 position;
};

// One scripted finger. The length of expected sets how many frames run and may exceed that of
// frames; the extra frames get no events, which is how a delayed Ended and the removal become
// visible.
struct PhaseCase {
    std::string name;
    // What is injected before each frame.
    std::vector<std::vector<Injection>> frames;
    // The phase seen in each frame; nothing means the touch is gone.
    std::vector<std::optional<TouchPhase>> expected;
};

constexpr int kFinger = 3;

class TouchPhaseTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(TouchPhaseTest, EachPhaseLastsTheFramesItShould) {
    const PhaseCase& c = GetParam();
    Input input;
    for (std::size_t frame = 0; frame < c.expected.size(); ++frame) {
        if (frame < c.frames.size()) {
            for (const Injection& i : c.frames[frame]) input.injectTouch(kFinger, i.action, i.position);
        }
        input.beginFrame();
        const Touch* t = input.findTouch(kFinger);
        if (c.expected[frame]) {
            ASSERT_NE(t, nullptr) << "frame " << frame;
            EXPECT_EQ(t->phase, *c.expected[frame]) << "frame " << frame;
        } else {
            EXPECT_EQ(t, nullptr) << "frame " << frame;
        }
    }
}

using P = TouchPhase;
using A = TouchAction;
// Input shows one phase per finger and frame, so events that arrive together are spread out. In
// UpAndDownAgainInOneFrame the second frame shows Ended, the third Began for the new press and the
// fourth Stationary. In TapsFasterThanFramesKeepOneTap three taps arrive before the first frame
// and another before the second, yet only one Began and Ended pair is shown before the Began of
// the press that stays down.
INSTANTIATE_TEST_SUITE_P(Phases, TouchPhaseTest,
    ::testing::Values(
        PhaseCase{"DownMoveHoldUp",
                  {{{A::Down, {10, 10}}}, {{A::Move, {20, 10}}}, {}, {{A::Up, {20, 10}}}},
                  {P::Began, P::Moved, P::Stationary, P::Ended, std::nullopt}},
        PhaseCase{"DownAndUpInOneFrame",
                  {{{A::Down, {10, 10}}, {A::Move, {12, 10}}, {A::Up, {12, 10}}}},
                  {P::Began, P::Ended, std::nullopt}},
        PhaseCase{"UpAndDownAgainInOneFrame",
                  {{{A::Down, {10, 10}}}, {{A::Up, {10, 10}}, {A::Down, {50, 50}}}},
                  {P::Began, P::Ended, P::Began, P::Stationary}},
        PhaseCase{"Cancelled", {{{A::Down, {10, 10}}}, {{A::Cancel, {10, 10}}}},
                  {P::Began, P::Cancelled, std::nullopt}},
        PhaseCase{"UpWithoutDownIsIgnored", {{{A::Up, {10, 10}}}}, {std::nullopt}},
        PhaseCase{"TapsFasterThanFramesKeepOneTap",
                  {{{A::Down, {1, 1}}, {A::Up, {1, 1}}, {A::Down, {2, 2}}, {A::Up, {2, 2}}, {A::Down, {3, 3}}, {A::Up, {3, 3}}},
                   {{A::Down, {4, 4}}, {A::Up, {4, 4}}, {A::Down, {5, 5}}}},
                  {P::Began, P::Ended, P::Began, P::Stationary}},
        PhaseCase{"MovesAfterTheEndAreIgnored",
                  {{{A::Down, {1, 1}}}, {{A::Up, {1, 1}}, {A::Move, {9, 9}}, {A::Up, {9, 9}}, {A::Cancel, {9, 9}}}},
                  {P::Began, P::Ended, std::nullopt}}),
    [](const auto& info) { return info.param.name; });

// Frames with no physics step (or with two): what the steps see of one finger.
struct StepCase {
    std::string name;
    struct Frame {
        std::vector<Injection> injected;
        int steps;
    };
    std::vector<Frame> frames;
    // The finger's phases each step sees, in step order; one inner list per step.
    std::vector<std::vector<TouchPhase>> seen;
};

class StepTouchTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTouchTest, EveryStepSeesEachDownAndLiftOnce) {
    const StepCase& c = GetParam();
    Input input;
    std::vector<std::vector<TouchPhase>> seen;
    for (const StepCase::Frame& frame : c.frames) {
        for (const Injection& i : frame.injected) input.injectTouch(kFinger, i.action, i.position);
        input.beginFrame();
        for (int s = 0; s < frame.steps; ++s) {
            input.beginStep();
            // A step in which the finger is absent still adds its empty list, so the result keeps
            // one entry per step.
            auto& phases = seen.emplace_back();
            for (const Touch& t : input.stepTouches()) {
                if (t.fingerId == kFinger) phases.push_back(t.phase);
            }
        }
    }
    EXPECT_EQ(seen, c.seen);
}

// Changes wait for the next step instead of being lost with their frame. In
// DownAndUpBetweenTwoSteps the press and the lift fall in two frames without steps, so the first
// step gets Began and Ended together and the second gets nothing. With two steps in the frame of
// the press, only the first sees Began; the second sees Stationary.
INSTANTIATE_TEST_SUITE_P(Steps, StepTouchTest,
    ::testing::Values(
        StepCase{"DownInAFrameWithoutAStep",
                 {{{{A::Down, {10, 10}}}, 0}, {{}, 1}, {{}, 1}},
                 {{P::Began}, {P::Stationary}}},
        StepCase{"DownAndUpBetweenTwoSteps",
                 {{{{A::Down, {10, 10}}}, 0}, {{{A::Up, {10, 10}}}, 0}, {{}, 1}, {{}, 1}},
                 {{P::Began, P::Ended}, {}}},
        StepCase{"UpInAFrameWithoutAStep",
                 {{{{A::Down, {10, 10}}}, 1}, {{{A::Up, {10, 10}}}, 0}, {{}, 1}},
                 {{P::Began}, {P::Ended}}},
        StepCase{"TwoStepsInTheDownsFrame",
                 {{{{A::Down, {10, 10}}}, 2}, {{{A::Move, {20, 10}}}, 1}},
                 {{P::Began}, {P::Stationary}, {P::Moved}}}),
    [](const auto& info) { return info.param.name; });

TEST(InputTest, AStepSeesALateDownWhereTheFingerIsNow) {
    Input input;
    input.injectTouch(kFinger, TouchAction::Down, {10, 10});
    input.beginFrame();
    // No step runs between the two frames, so physics has not yet seen the press when the finger
    // moves; the step gets Began, not Moved, at the newer position.
    input.injectTouch(kFinger, TouchAction::Move, {60, 30});
    input.beginFrame();
    input.beginStep();
    ASSERT_EQ(input.stepTouches().size(), 1u);
    EXPECT_EQ(input.stepTouches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.stepTouches()[0].position, (Vec2{60, 30}));
}

TEST(InputTest, TouchPositionAndDeltaAreThoseOfTheFrame) {
    Input input;
    input.injectTouch(0, TouchAction::Down, {100, 50});
    input.injectTouch(0, TouchAction::Move, {110, 50});
    input.beginFrame();
    EXPECT_EQ(input.touch(0).position, (Vec2{110, 50}));
    // The delta runs from the previous frame's position: (130, 80) minus (110, 50) is (20, 30).
    // The earlier move within the press's own frame is already part of that base.
    input.injectTouch(0, TouchAction::Move, {130, 80});
    input.beginFrame();
    EXPECT_EQ(input.touch(0).deltaPosition, (Vec2{20, 30}));
    input.beginFrame();
    EXPECT_EQ(input.touch(0).deltaPosition, (Vec2{}));
}

TEST(InputTest, MouseButtonIsATouchWithItsOwnFingerAndGoesDownInOneFrame) {
    Input input;
    input.injectTouch(0, TouchAction::Down, {5, 5});
    input.injectMouseButton(true, {300, 200});
    // Released before any frame ran, yet the press shows in the first frame and Ended in the
    // second.
    input.injectMouseButton(false, {300, 200});
    input.beginFrame();
    EXPECT_TRUE(input.mouseButtonWentDown());
    EXPECT_TRUE(input.anyTouchBegan());
    ASSERT_EQ(input.touchCount(), 2u);
    const Touch* mouse = input.findTouch(Input::kMouseFingerId);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->position, (Vec2{300, 200}));

    input.beginFrame();
    EXPECT_FALSE(input.mouseButtonWentDown());
    EXPECT_FALSE(input.anyTouchBegan());
    EXPECT_EQ(input.findTouch(Input::kMouseFingerId)->phase, TouchPhase::Ended);

    input.injectMouseMove({400, 100});
    input.beginFrame();
    EXPECT_EQ(input.findTouch(Input::kMouseFingerId), nullptr) << "moving with the button up is no touch";
    EXPECT_EQ(input.mousePosition(), (Vec2{400, 100}));
}

TEST(InputTest, MouseDragMovesItsTouch) {
    Input input;
    input.injectMouseButton(true, {10, 10});
    input.beginFrame();
    input.injectMouseMove({40, 10});
    input.beginFrame();
    const Touch* mouse = input.findTouch(Input::kMouseFingerId);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->phase, TouchPhase::Moved);
    EXPECT_EQ(mouse->position, (Vec2{40, 10}));
    EXPECT_TRUE(input.mouseButtonHeld());
}

TEST(InputTest, TheQueueHoldsAFewEventsPerFingerWhateverArrives) {
    Input input;
    input.injectTouch(0, TouchAction::Down, {0, 0});
    input.beginFrame();
    // A later move replaces the one still queued, so 1000 rounds leave only the last position, and
    // the delta is measured from the (0, 0) of the last frame.
    for (int i = 1; i <= 1000; ++i) {
        input.injectTouch(0, TouchAction::Move, {float(i), 0});
        input.injectMouseMove({float(i), 1});
        input.injectKey(Key::Back);
    }
    EXPECT_EQ(input.queuedEvents(), 3u) << "one move, one pointer position, one key";
    input.beginFrame();
    EXPECT_EQ(input.touch(0).position, (Vec2{1000, 0}));
    EXPECT_EQ(input.touch(0).deltaPosition, (Vec2{1000, 0}));
    EXPECT_EQ(input.mousePosition(), (Vec2{1000, 1}));

    // Two hundred fingers tapping every frame: each waits with a few events at most, and the
    // fingers past what a screen carries are ignored.
    constexpr int kFingers = 200;
    for (int frame = 0; frame < 50; ++frame) {
        for (int finger = 1; finger <= kFingers; ++finger) {
            input.injectTouch(finger, TouchAction::Down, {float(finger), float(frame)});
            input.injectTouch(finger, TouchAction::Up, {float(finger), float(frame)});
        }
        EXPECT_LE(input.queuedEvents(), 3 * Input::kMaxFingers) << "frame " << frame;
        input.beginFrame();
        EXPECT_LE(input.touchCount(), Input::kMaxFingers);
    }
    input.injectTouch(0, TouchAction::Up, {0, 0});
    // Three frames cover the slowest finger: one showing Ended with a tap still queued needs a
    // frame for Began, one for Ended and one to be removed.
    for (int frame = 0; frame < 3; ++frame) input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0u);
    EXPECT_EQ(input.queuedEvents(), 0u);
}

TEST(InputTest, EngineFrameAdvancesInjectedInputAndBackLastsOneFrame) {
    test::Harness h;
    Input& input = h.engine().input();
    input.injectKey(Key::Back);
    input.injectTouch(1, TouchAction::Down, {640, 360});
    EXPECT_EQ(input.touchCount(), 0u) << "injected events wait for the next frame";
    h.frame();
    EXPECT_TRUE(input.backPressed());
    EXPECT_TRUE(input.anyTouchBegan());
    h.frame();
    EXPECT_FALSE(input.backPressed());
    // touch takes a position in the list, not a finger id: finger 1 is the only touch and so sits
    // at 0.
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
}

}  // namespace
}  // namespace ka
