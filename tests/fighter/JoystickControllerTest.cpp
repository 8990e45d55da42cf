/*
 * Sends finger events to on-screen pads and checks how the touch controllers place, show and
 * release them. The fixture builds two pads and a dual controller, runs one frame for the
 * start-ups, and then each test injects fingers and compares pad centres, visibility, finger
 * numbers and stick state. Most tests let the rig run a frame per event, while two run short
 * frames by hand to separate frames from physics steps. The last test covers controllers whose
 * pads are incomplete.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "JoystickRig.h"
#include "fighter/DualJoystickTouchContoller.h"
#include "fighter/LeftJoystick.h"
#include "fighter/RightJoystick.h"
#include "fighter/RightJoystickTouchContoller.h"
#include "platform/Log.h"

namespace ka {
namespace {

constexpr float kPad = 200;
// With a size of 200 this pad covers 200 to 400 on both axes, which decides whether a finger lands
// on it before it moves.
constexpr Vec2 kLeftHome{300, 300};
constexpr Vec2 kRightHome{980, 300};

// Both images must be enabled, so a pad with just one of them visible counts as hidden.
bool shown(const TouchJoystick& stick) {
    return stick.bgImage->enabled() && stick.joystickKnobImage->enabled();
}

// A left and a right 200-pixel pad on the 1280 x 720 screen, driven by one dual controller.
class DualControllerTest : public ::testing::Test {
protected:
    void build(bool alwaysVisible, bool fixed = false) {
        // The pads come first, each in a build of its own, because the controller is wired to
        // their images below.
        left = &rig.pad<LeftJoystick>(kLeftHome, kPad);
        right = &rig.pad<RightJoystick>(kRightHome, kPad);
        left->joystickStaysInFixedPosition = right->joystickStaysInFixedPosition = fixed;
        rig.h.build([&](Scene& s) {
            controller = &s.createObject("Left Joystick").addComponent<DualJoystickTouchContoller>();
            controller->leftJoystickBackgroundImage = left->gameObject().getComponent<UiImage>();
            controller->rightJoystickBackgroundImage = right->gameObject().getComponent<UiImage>();
            controller->leftJoystickAlwaysVisible = controller->rightJoystickAlwaysVisible = alwaysVisible;
        });
        // Runs the start-ups before a finger arrives. This frame also takes the first physics
        // step, which the step counts in the tests include.
        rig.settle();
    }

    test::JoystickRig rig;
    LeftJoystick* left = nullptr;
    RightJoystick* right = nullptr;
    DualJoystickTouchContoller* controller = nullptr;
};

TEST_F(DualControllerTest, AFingerDownInAFrameWithoutAPhysicsStepStillBringsThePadUnderIt) {
    build(false);
    // About 8.3 ms, less than half a 20 ms step: the finger's own frame ends at 8.3 ms and the
    // next at 16.7 ms, both without a step, and the third reaches 25 ms and runs one.
    constexpr double kFastFrame = 1.0 / 120;
    constexpr Vec2 kFinger{400, 360};
    rig.h.engine().input().injectTouch(1, TouchAction::Down, kFinger);
    rig.h.engine().runFrame(kFastFrame);
    // Asserted because the case is meaningless if the finger's frame happens to run a step.
    ASSERT_EQ(rig.h.engine().stepCount() , 1u) << "the settling frame's step only";
    rig.h.engine().runFrame(kFastFrame);
    rig.h.engine().runFrame(kFastFrame);
    ASSERT_EQ(rig.h.engine().stepCount(), 2u) << "one step, two frames after the finger went down";
    EXPECT_EQ(test::JoystickRig::centreOf(*left), kFinger);
    EXPECT_TRUE(shown(*left));
    EXPECT_TRUE(left->IsTouching) << "the pad took the finger";
    rig.move(1, kFinger + Vec2{60, 0});
    EXPECT_GT(left->inputVector.x, 0) << "and reads its drag";
    rig.up(1, kFinger);
    EXPECT_FALSE(left->IsTouching);
}

TEST_F(DualControllerTest, AFingerDownAndUpBetweenTwoStepsLeavesNoStickHeld) {
    build(false);
    // At 5 ms a frame, down and up both fall within the first 10 ms, before a step is due. The
    // four further frames reach 30 ms, so a step does run after the finger has gone.
    constexpr double kFastFrame = 1.0 / 200;
    rig.h.engine().input().injectTouch(1, TouchAction::Down, {400, 360});
    rig.h.engine().runFrame(kFastFrame);
    rig.h.engine().input().injectTouch(1, TouchAction::Up, {400, 360});
    rig.h.engine().runFrame(kFastFrame);
    for (int i = 0; i < 4; ++i) rig.h.engine().runFrame(kFastFrame);
    EXPECT_FALSE(left->IsTouching);
    EXPECT_FALSE(shown(*left));
}

struct BeganCase {
    const char* name;
    Vec2 finger;
    bool onLeft;
    Vec2 padCentre;
};

// Each half is 640 wide and a pad reaches 100 from its centre, so centres are limited to x 100 to
// 540 on the left, 740 to 1180 on the right, and y 100 to 620. A finger at (630, 60) thus gives
// (540, 100), and one at (1270, 30) gives (1180, 100).
TEST_F(DualControllerTest, TouchCentresItsHalfsPadUnderTheFingerWithinTheHalf) {
    const std::vector<BeganCase> cases{
        {"left half", {400, 360}, true, {400, 360}},
        {"left edge", {50, 360}, true, {100, 360}},
        {"top", {400, 700}, true, {400, 620}},
        {"left of the middle line", {630, 60}, true, {540, 100}},
        {"right of the middle line", {650, 300}, false, {740, 300}},
        {"lower right corner", {1270, 30}, false, {1180, 100}},
    };
    build(false);
    int finger = 0;
    for (const BeganCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives both branches the common base type; the two stick classes would not
        // otherwise combine in one conditional expression.
        TouchJoystick& touched = c.onLeft ? static_cast<TouchJoystick&>(*left) : *right;
        TouchJoystick& other = c.onLeft ? static_cast<TouchJoystick&>(*right) : *left;
        // Read afresh for each case, since an earlier case may have left this pad away from its
        // home.
        Vec2 otherCentre = test::JoystickRig::centreOf(other);
        // A new number for each case keeps a leftover finger from satisfying the check below.
        // Counting begins at 1 because 0 stands for no finger.
        rig.down(++finger, c.finger);
        EXPECT_EQ(test::JoystickRig::centreOf(touched), c.padCentre);
        EXPECT_TRUE(shown(touched));
        EXPECT_TRUE(touched.IsTouching) << "the pad that came under the finger takes it";
        EXPECT_EQ(c.onLeft ? controller->leftSideFingerID : controller->rightSideFingerID, finger);
        EXPECT_EQ(test::JoystickRig::centreOf(other), otherCentre);
        EXPECT_FALSE(shown(other));
        rig.up(finger, c.finger);
        EXPECT_FALSE(shown(touched));
        EXPECT_FALSE(touched.IsTouching);
    }
}

TEST_F(DualControllerTest, TouchCentredOnThePadReadsZero) {
    build(false);
    // The pad jumps under the finger before the stick reads it, so the offset is zero at first;
    // the move 40 to the right then gives a positive x.
    rig.down(3, {420, 380});
    EXPECT_EQ(left->inputVector, Vec3());
    rig.move(3, {460, 380});
    EXPECT_GT(left->inputVector.x, 0);
}

TEST_F(DualControllerTest, TheMiddleLineBelongsToNeitherHalf) {
    build(false);
    // 640 is exactly half of the 1280 width, so the finger is on neither side: no pad moves or
    // shows, and both finger numbers stay 0.
    rig.down(5, {640, 300});
    EXPECT_EQ(test::JoystickRig::centreOf(*left), kLeftHome);
    EXPECT_EQ(test::JoystickRig::centreOf(*right), kRightHome);
    EXPECT_FALSE(shown(*left));
    EXPECT_FALSE(shown(*right));
    EXPECT_EQ(controller->leftSideFingerID, 0);
    EXPECT_EQ(controller->rightSideFingerID, 0);
}

TEST_F(DualControllerTest, OnlyTheLatestFingerOfAHalfHidesItsPad) {
    build(false);
    rig.down(1, {200, 300});
    // The second finger takes over the left half while the first is still down, and the pad jumps
    // to it.
    rig.down(2, {450, 500});
    EXPECT_EQ(controller->leftSideFingerID, 2);
    EXPECT_EQ(test::JoystickRig::centreOf(*left), Vec2(450, 500));
    // The number of this finger no longer matches the stored 2, so lifting it leaves the pad
    // alone.
    rig.up(1, {200, 300});
    EXPECT_TRUE(shown(*left)) << "the replaced finger no longer owns the pad";
    rig.up(2, {450, 500});
    EXPECT_FALSE(shown(*left));
}

TEST_F(DualControllerTest, AnAlwaysVisiblePadStaysShownWhenItsFingerLifts) {
    build(true);
    EXPECT_TRUE(shown(*left));
    rig.down(1, {200, 300});
    rig.up(1, {200, 300});
    EXPECT_TRUE(shown(*left));
    EXPECT_EQ(test::JoystickRig::centreOf(*left), Vec2(200, 300)) << "the pad stays where it last jumped";
}

TEST_F(DualControllerTest, AFixedPadShowsOnlyForAFingerOnItAndNeverMoves) {
    build(false, true);
    // This finger is in the left half but outside the pad, which ends at 400. The controller still
    // records its number, yet the pad stays hidden and the stick untouched.
    rig.down(1, {500, 500});
    EXPECT_EQ(controller->leftSideFingerID, 1);
    EXPECT_FALSE(shown(*left));
    EXPECT_FALSE(left->IsTouching);
    // Inside the pad's 200 to 400 square but off its centre, so a pad that followed the finger
    // would be caught by the centre check.
    rig.down(2, {330, 280});
    EXPECT_TRUE(shown(*left));
    EXPECT_TRUE(left->IsTouching) << "the shown pad takes the finger";
    EXPECT_EQ(test::JoystickRig::centreOf(*left), kLeftHome);
}

// What each controller's start-up reports when a pad lacks its stick or its knob.
struct StartCase {
    const char* name;
    // Chooses the controller for the right pad alone; the left pad is still built but is not
    // connected to it.
    bool rightOnly;
    // Puts the opposite stick class on the left pad, so the pad has a stick but not the one its
    // controller looks for.
    bool leftIsWrongKind;
    bool leftHasKnob;
    bool rightIsWrongKind;
    bool rightHasKnob;
    // The complete log line, which has to appear exactly once.
    std::string line;
};

// Each row has one defect in a pad its controller uses, and both pads must then ignore fingers. A
// dual controller with a faulty left pad therefore leaves the sound right pad unmoved as well.
TEST(TouchControllerStartUpTest, MissingSticksAndKnobsAreLoggedAndLeaveTheControllerInert) {
    const std::vector<StartCase> cases{
        {"dual, left pad without a LeftJoystick", false, true, true, false, true,
         "There is no LeftJoystick script attached to the Left Joystick game object."},
        {"dual, left pad without a knob", false, false, false, false, true,
         "There is no left joystick handle image attached to this script."},
        {"dual, right pad without a RightJoystick", false, false, true, true, true,
         "There is no RightJoystick script attached to Right Joystick game object."},
        {"dual, right pad without a knob", false, false, true, false, false,
         "There is no right joystick handle attached to this script."},
        {"right, pad without a RightJoystick", true, false, true, true, true,
         "There is no RightJoystick script attached to Right Joystick game object."},
        {"right, pad without a knob", true, false, true, false, false,
         "There is no right joystick handle attached to this script."},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::JoystickRig rig;
        // Only the knob varies; the members not named here keep their default of true.
        test::JoystickRig::PadParts leftParts{.knob = c.leftHasKnob};
        test::JoystickRig::PadParts rightParts{.knob = c.rightHasKnob};
        TouchJoystick& left = c.leftIsWrongKind ? static_cast<TouchJoystick&>(rig.pad<RightJoystick>(kLeftHome, kPad, leftParts))
                                                : rig.pad<LeftJoystick>(kLeftHome, kPad, leftParts);
        TouchJoystick& right = c.rightIsWrongKind
                                   ? static_cast<TouchJoystick&>(rig.pad<LeftJoystick>(kRightHome, kPad, rightParts))
                                   : rig.pad<RightJoystick>(kRightHome, kPad, rightParts);
        UiImage* leftImage = left.gameObject().getComponent<UiImage>();
        UiImage* rightImage = right.gameObject().getComponent<UiImage>();
        rig.h.build([&](Scene& s) {
            GameObject& set = s.createObject("Set");
            if (c.rightOnly) {
                auto& single = set.addComponent<RightJoystickTouchContoller>();
                single.rightJoystickBackgroundImage = rightImage;
            } else {
                auto& dual = set.addComponent<DualJoystickTouchContoller>();
                dual.leftJoystickBackgroundImage = leftImage;
                dual.rightJoystickBackgroundImage = rightImage;
            }
        });
        rig.settle();
        // Two of the lines are expected in two rows each, so a count of 1 holds only if the log
        // starts empty for every row.
        EXPECT_EQ(Log::countOf(c.line), 1u);
        // Taken after the start-ups, so that the comparison covers the effect of the fingers
        // alone.
        Vec2 leftAt = test::JoystickRig::centreOf(left);
        Vec2 rightAt = test::JoystickRig::centreOf(right);
        // One finger in each half, both away from the pads' homes and within the range a centre
        // may take, so a working controller would visibly move its pad.
        rig.down(1, {500, 500});
        rig.down(2, {800, 500});
        EXPECT_EQ(test::JoystickRig::centreOf(left), leftAt);
        EXPECT_EQ(test::JoystickRig::centreOf(right), rightAt);
    }
}

}  // namespace
}  // namespace ka
