/*
 * Injects touches and mouse input into an engine and checks which pad's log hears down, drag and
 * up. SetUp builds two pads, each carrying a PointerLog; a test queues input through touch() or
 * input(), runs h.frame(), and compares the logs as text such as "down:0". Injected input is
 * handled when a frame runs, so the order of injections and frames is part of what is tested. Two
 * tests go past the logs: one asks raycast for the top image, the other hands over a finger in
 * mid-step through retryDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "Harness.h"
#include "platform/Behaviour.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace ka {
namespace {

// A call adds one entry to both lists, so events[i] names the call whose full data is received[i].
// Tests compare events as a whole and then look up a position or delta by the same index.
class PointerLog : public Behaviour, public PointerHandler {
public:
    std::vector<std::string> events;
    std::vector<PointerEvent> received;

    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onPointerDrag(const PointerEvent& e) override { note("drag", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }

private:
    void note(const char* what, const PointerEvent& e) {
        events.push_back(std::string(what) + ":" + std::to_string(e.fingerId));
        received.push_back(e);
    }
};

using Events = std::vector<std::string>;

// Two 200 x 200 pads on a 1280 x 720 canvas: left at x 0..200, right at x 1080..1280, both at
// y 0..200, each with a knob child (a raycast target without a handler of its own).
class EventSystemTest : public ::testing::Test {
protected:
    test::Harness h;
    PointerLog* left = nullptr;
    PointerLog* right = nullptr;
    GameObject* canvas = nullptr;

    void SetUp() override {
        h.build([&](Scene& s) {
            canvas = &s.createObject("Canvas");
            canvas->addComponent<Canvas>();
            left = &pad(s, "Left", {0, 0});
            right = &pad(s, "Right", {1, 0});
        });
    }

    // The one corner serves as both anchors and the pivot, so the pad sits flush in that corner of
    // the canvas: with {1, 0} it reaches from x 1280 back to 1080. The knob keeps its default
    // anchors, which centre it, so the left one covers 70..130 on both axes.
    PointerLog& pad(Scene& s, const char* name, Vec2 corner) {
        GameObject& o = s.createObject(name, &canvas->transform());
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = corner;
        rect.sizeDelta = {200, 200};
        o.addComponent<UiImage>();
        GameObject& knob = s.createObject(std::string(name) + " Knob", &o.transform());
        knob.addComponent<RectTransform>().sizeDelta = {60, 60};
        knob.addComponent<UiImage>();
        return o.addComponent<PointerLog>();
    }

    Input& input() { return h.engine().input(); }
    void touch(int finger, TouchAction action, Vec2 at) { input().injectTouch(finger, action, at); }
};

TEST_F(EventSystemTest, AFingerStaysWithTheImageItWentDownOnWhereverItGoes) {
    touch(0, TouchAction::Down, {50, 50});
    h.frame();
    touch(0, TouchAction::Move, {600, 300});
    h.frame();
    h.frame();  // holding still sends nothing
    touch(0, TouchAction::Move, {1150, 100});  // over the other pad
    h.frame();
    touch(0, TouchAction::Up, {1200, 150});
    h.frame();
    EXPECT_EQ(left->events, (Events{"down:0", "drag:0", "drag:0", "up:0"}));
    EXPECT_TRUE(right->events.empty());
    // Index 1 is the first drag: from (50, 50) to (600, 300) is (550, 250). The lift at index 3
    // carries a movement too, (1200, 150) less (1150, 100).
    EXPECT_EQ(left->received[1].delta, (Vec2{550, 250}));
    EXPECT_EQ(left->received[3].position, (Vec2{1200, 150}));
    EXPECT_EQ(left->received[3].delta, (Vec2{50, 50}));
}

TEST_F(EventSystemTest, TwoFingersOnTwoPadsAreIndependent) {
    touch(0, TouchAction::Down, {100, 100});
    touch(1, TouchAction::Down, {1180, 100});
    h.frame();
    // Both fingers change in one frame, so one lifting must neither end nor swallow the other's
    // drag.
    touch(1, TouchAction::Move, {1100, 20});
    touch(0, TouchAction::Up, {100, 100});
    h.frame();
    touch(1, TouchAction::Up, {1100, 20});
    h.frame();
    EXPECT_EQ(left->events, (Events{"down:0", "up:0"}));
    EXPECT_EQ(right->events, (Events{"down:1", "drag:1", "up:1"}));
}

TEST_F(EventSystemTest, DownOnTheKnobReachesThePadBecauseTheKnobHasNoHandler) {
    touch(2, TouchAction::Down, {100, 100});  // the left knob's centre
    h.frame();
    EXPECT_EQ(left->events, (Events{"down:2"}));
}

TEST_F(EventSystemTest, TheMouseIsOneMoreFinger) {
    input().injectMouseButton(true, {1100, 50});
    h.frame();
    input().injectMouseMove({1120, 60});
    h.frame();
    input().injectMouseButton(false, {1120, 60});
    h.frame();
    std::string mouse = std::to_string(Input::kMouseFingerId);
    EXPECT_EQ(right->events, (Events{"down:" + mouse, "drag:" + mouse, "up:" + mouse}));
}

TEST_F(EventSystemTest, WhatTakesNoPointerLetsItThroughOrReachesNothing) {
    GameObject* cover = nullptr;
    h.build([&](Scene& s) {
        // Drawn after the left pad and over it, but no raycast target.
        cover = &s.createObject("Cover", &canvas->transform());
        auto& rect = cover->addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = {400, 400};
        cover->addComponent<UiImage>().raycastTarget = false;
    });
    touch(0, TouchAction::Down, {640, 600});  // on nothing at all
    touch(1, TouchAction::Down, {150, 150});  // through the cover onto the left pad
    h.frame();
    touch(0, TouchAction::Move, {100, 100});  // a finger that went down on nothing never gets a pad
    h.frame();
    EXPECT_EQ(left->events, (Events{"down:1"}));

    // The knob has to be hidden as well: it is a raycast target of its own, and a touch on it
    // passes up to the pad's handler. The touch at (1180, 100) is on its centre.
    right->gameObject().getComponent<UiImage>()->setEnabled(false);
    right->gameObject().findChild("Right Knob")->getComponent<UiImage>()->setEnabled(false);
    touch(3, TouchAction::Down, {1180, 100});
    h.frame();
    EXPECT_TRUE(right->events.empty()) << "a hidden pad takes no touch";

    // (150, 150) is inside the cover's 0..400 and off the left knob, which ends at 130. Finger 1
    // went through to the pad here; now the cover is hit first and the search goes no further
    // down.
    cover->getComponent<UiImage>()->raycastTarget = true;
    touch(4, TouchAction::Down, {150, 150});
    h.frame();
    EXPECT_EQ(left->events, (Events{"down:1"})) << "a top-most target without a handler swallows the touch";
}

TEST_F(EventSystemTest, RaycastTakesTheImageDrawnLast) {
    // A child is drawn after its parent, so the knob wins at (100, 100), while (10, 10) is outside
    // its 70..130 and finds the pad.
    UiImage* leftKnob = canvas->findChild("Left/Left Knob")->getComponent<UiImage>();
    EXPECT_EQ(EventSystem::raycast(h.scene(), {100, 100}), leftKnob);
    EXPECT_EQ(EventSystem::raycast(h.scene(), {10, 10}), left->gameObject().getComponent<UiImage>());
    EXPECT_EQ(EventSystem::raycast(h.scene(), {640, 360}), nullptr);
    UiImage* leftPad = left->gameObject().getComponent<UiImage>();
    leftPad->sortingOrder = 1;
    EXPECT_EQ(EventSystem::raycast(h.scene(), {100, 100}), leftPad) << "a higher sorting order draws on top";
}

// Shows the left pad under a touch that began on the left half, during the physics step, as the
// game's touch controllers do, and hands the finger to it.
class PadPlacer : public Behaviour {
public:
    RectTransform* pad = nullptr;
    void physicsStep() override {
        Input& input = engine().input();
        for (const Touch& t : input.touches()) {
            // 640 is half the canvas width. A touch counts in its Began phase alone, so a held
            // finger does not drag the pad along on later steps.
            if (t.phase != TouchPhase::Began || t.position.x >= 640) continue;
            // With the pivot in the pad's corner, a finger at (400, 300) puts the pad at (300,
            // 200), covering 300..500 by 200..400. Moving and enabling both come before the retry,
            // as a disabled image takes no touch.
            pad->setPosition(t.position - Vec2{100, 100});  // the pad centred on the finger
            pad->gameObject().getComponent<UiImage>()->setEnabled(true);
            engine().eventSystem().retryDown(scene(), engine().input(), t);
        }
    }
};

TEST_F(EventSystemTest, APadShownUnderAFingerDuringTheStepStillGetsThatFinger) {
    RectTransform* pad = left->gameObject().getComponent<RectTransform>();
    // Hidden and still in its corner, the pad cannot be found under (400, 300) until the placer
    // has moved and shown it. The knob stays hidden, so the touch lands on the pad's own image.
    left->gameObject().getComponent<UiImage>()->setEnabled(false);
    left->gameObject().findChild("Left Knob")->getComponent<UiImage>()->setEnabled(false);
    h.build([&](Scene& s) { s.createObject("Placer").addComponent<PadPlacer>().pad = pad; });
    touch(0, TouchAction::Down, {400, 300});
    h.frame();
    touch(0, TouchAction::Move, {420, 300});
    h.frame();
    EXPECT_EQ(left->events, (Events{"down:0", "drag:0"}));
    // Finger 0 has not been lifted, so findTouch still has a touch to dereference.
    EXPECT_FALSE(h.engine().eventSystem().retryDown(h.scene(), h.engine().input(), *h.engine().input().findTouch(0)))
        << "a finger a handler holds is not taken again";
}

}  // namespace
}  // namespace ka
