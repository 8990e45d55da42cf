/*
 * Drives left and right touch pads with scripted fingers and checks where a pad sits, what value
 * it reports and how far its knob travels. A rig builds the pad, settles it so that start-up has
 * run, then feeds down, move and up for a finger, and the tests read the stick's fields and
 * rectangle. The value is twice the finger's offset in pad sizes, cut to a length of 0.25. A pad
 * that is not fixed moves after a finger that goes past that cap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include "JoystickRig.h"
#include "fighter/LeftJoystick.h"
#include "fighter/RightJoystick.h"
#include "platform/Log.h"

namespace ka {
namespace {

using Side = TouchJoystick::Side;
// With this size the cap of 0.25 is reached 25 pixels from the centre (2 * 25 / 200), and the knob
// then stands 12.5 pixels out.
constexpr float kPad = 200;

// The concrete class is picked at run time and handed back as the common base. The pad is not
// settled yet, so a caller can still change its fields before start-up.
TouchJoystick& sidePad(test::JoystickRig& rig, Side side, Vec2 centre, test::JoystickRig::PadParts parts = {}) {
    if (side == Side::Left) return rig.pad<LeftJoystick>(centre, kPad, parts);
    return rig.pad<RightJoystick>(centre, kPad, parts);
}

class JoystickTest : public ::testing::Test {
protected:
    TouchJoystick& pad(Side side, Vec2 centre) {
        TouchJoystick& stick = sidePad(rig, side, centre);
        rig.settle();
        return stick;
    }

    test::JoystickRig rig;
};

TEST_F(JoystickTest, StartUpPinsTheLowerRightCornerToItsSidesScreenCorner) {
    for (Side side : {Side::Left, Side::Right}) {
        SCOPED_TRACE(side == Side::Left ? "left" : "right");
        TouchJoystick& stick = pad(side, {400, 300});
        RectTransform& rect = test::JoystickRig::rectOf(stick);
        Vec2 corner = side == Side::Left ? Vec2{0, 0} : Vec2{1, 0};
        EXPECT_EQ(rect.anchorMin, corner);
        EXPECT_EQ(rect.anchorMax, corner);
        EXPECT_EQ(rect.pivot, Vec2(1, 0));
        // Half the pad is 100, so a centre of (400, 300) puts the lower right corner at (400 +
        // 100, 300 - 100), whichever screen corner the anchors use.
        EXPECT_EQ(stick.bgImageStartPosition, Vec2(500, 200));
        EXPECT_EQ(stick.fourCornersArray[0], Vec3(300, 200));
        EXPECT_EQ(stick.fourCornersArray[2], Vec3(500, 400));
        EXPECT_EQ(rect.position(), Vec2(500, 200));
        EXPECT_EQ(test::JoystickRig::centreOf(stick), Vec2(400, 300));
        EXPECT_EQ(stick.joystickHandleDistance, 4);
    }
}

// A finger dragged from the centre of a fixed 200-pixel pad to an offset given in pad sizes.
struct CapCase {
    const char* name;
    Vec2 offset;
};

TEST_F(JoystickTest, ValueIsCappedAtAQuarterAndTheKnobAtASixteenthOfThePad) {
    // Every offset is longer than an eighth of the pad, where the cap begins: 0.0885 on both axes
    // has length 0.1252, which doubles to 0.2503.
    const std::vector<CapCase> cases{
        {"just past an eighth, diagonally", {0.0885f, 0.0885f}},
        {"right, a fifth", {0.2f, 0}},
        {"down, to the rim", {0, -0.5f}},
        {"up and left", {-0.27f, 0.36f}},
        {"far off the pad", {-1.4f, 0.3f}},
    };
    TouchJoystick& stick = pad(Side::Left, {400, 300});
    // The pad must stay put here, because each case puts its finger down at (400, 300) again and
    // expects that to be the centre.
    stick.joystickStaysInFixedPosition = true;
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        rig.down(1, {400, 300});
        rig.move(1, Vec2{400, 300} + c.offset * kPad);
        Vec2 value = stick.inputVector.xy();
        EXPECT_NEAR(value.length(), 0.25f, 1e-5f);
        EXPECT_NEAR(value.x, c.offset.normalized().x * 0.25f, 1e-5f);
        EXPECT_NEAR(value.y, c.offset.normalized().y * 0.25f, 1e-5f);
        EXPECT_EQ(stick.GetInputDirection(), stick.inputVector);
        // The raw value is not cut: the last case gives (-2.8, 0.6) here while the capped value
        // keeps the length 0.25.
        EXPECT_NEAR(stick.unNormalizedInput.x, 2 * c.offset.x, 1e-5f);
        EXPECT_NEAR(stick.unNormalizedInput.y, 2 * c.offset.y, 1e-5f);
        EXPECT_NEAR(test::JoystickRig::knobOffset(stick).length(), kPad / 16, 1e-3f);
        rig.up(1, {400, 300});
    }
}

TEST_F(JoystickTest, InsideTheCapTheValueIsTheFingersOffset) {
    TouchJoystick& stick = pad(Side::Right, {900, 300});
    rig.down(1, {900, 300});
    // Ten pixels each way give (0.1, -0.1), whose length of 0.141 is under the cap. The knob moves
    // 0.1 * 200 / 4 = 5 pixels along x.
    rig.move(1, {900 + 0.05f * kPad, 300 - 0.05f * kPad});
    EXPECT_NEAR(stick.inputVector.x, 0.1f, 1e-5f);
    EXPECT_NEAR(stick.inputVector.y, -0.1f, 1e-5f);
    EXPECT_NEAR(test::JoystickRig::knobOffset(stick).x, 0.1f * kPad / 4, 1e-3f);
    EXPECT_EQ(test::JoystickRig::centreOf(stick), Vec2(900, 300)) << "a finger inside the cap leaves the pad";
}

TEST_F(JoystickTest, CentreGivesZeroWhileTouchingAndLiftingZeroesInTheSameFrame) {
    TouchJoystick& stick = pad(Side::Left, {400, 300});
    rig.down(1, {400, 300});
    EXPECT_TRUE(stick.IsTouching);
    EXPECT_EQ(stick.inputVector, Vec3());
    EXPECT_EQ(test::JoystickRig::knobOffset(stick), Vec2());

    rig.move(1, {440, 300});
    ASSERT_GT(stick.inputVector.x, 0);
    // Kept for the comparison after the lift, which resets the value and the knob but not this
    // field.
    Vec3 before = stick.unNormalizedInput;
    rig.up(1, {440, 300});
    EXPECT_FALSE(stick.IsTouching);
    EXPECT_EQ(stick.inputVector, Vec3());
    EXPECT_EQ(test::JoystickRig::knobOffset(stick), Vec2());
    EXPECT_EQ(stick.unNormalizedInput, before) << "the raw value is left as it was";
}

// A pad centred at padCentre takes a finger at its centre that is then dragged along path.
struct FollowCase {
    const char* name;
    Side side;
    bool fixed;
    Vec2 padCentre;
    std::vector<Vec2> path;
    Vec2 lowerRightCorner;
};

TEST(JoystickFollowTest, FreePadFollowsAFingerBeyondTheCapWithinItsHalf) {
    // A free pad centres on the finger where it can: a last point of (280, 330) gives the corner
    // (380, 230). Otherwise it stops with its whole square inside its half of the 1280 by 720
    // screen, so the corner's x stays within 200 to 640 on the left and 840 to 1280 on the right,
    // and its y within 0 to 520.
    const std::vector<FollowCase> cases{
        {"left follows", Side::Left, false, {400, 300}, {{300, 300}, {280, 330}}, {380, 230}},
        {"left stops at the middle line", Side::Left, false, {400, 300}, {{1200, 300}}, {640, 200}},
        {"left stops at the left edge and the top", Side::Left, false, {400, 300}, {{-500, 900}}, {200, 520}},
        {"right stops at the middle line", Side::Right, false, {900, 300}, {{300, 300}}, {840, 200}},
        {"right stops at the right edge and the bottom", Side::Right, false, {900, 300}, {{1500, -300}}, {1280, 0}},
        {"inside the cap it stays", Side::Left, false, {400, 300}, {{410, 305}}, {500, 200}},
        {"a fixed pad stays", Side::Right, true, {900, 300}, {{700, 300}}, {1000, 200}},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A rig per case, since a pad that has followed a finger no longer stands at its starting
        // centre.
        test::JoystickRig own;
        TouchJoystick& stick = sidePad(own, c.side, c.padCentre);
        stick.joystickStaysInFixedPosition = c.fixed;
        own.settle();
        own.down(1, c.padCentre);
        for (Vec2 at : c.path) own.move(1, at);
        EXPECT_EQ(test::JoystickRig::rectOf(stick).position(), c.lowerRightCorner);
    }
}

struct MissingCase {
    const char* name;
    test::JoystickRig::PadParts parts;
    bool noImageLine;
    bool noHandleLine;
};

TEST(JoystickStartUpTest, MissingImagesAreLoggedAndLeaveTheStickInert) {
    // A knob that exists but has no image is reported with the same line as a missing knob. Parts
    // not named in a row keep their defaults.
    const std::vector<MissingCase> cases{
        {"no pad image", {.image = false}, true, false},
        {"no knob", {.knob = false}, false, true},
        {"a knob without an image", {.knobImage = false}, false, true},
        {"neither", {.image = false, .knob = false}, true, true},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::JoystickRig own;
        TouchJoystick& stick = own.pad<LeftJoystick>({400, 300}, kPad, c.parts);
        own.settle();
        EXPECT_EQ(Log::contains("There is no joystick image attached to this script."), c.noImageLine);
        EXPECT_EQ(Log::contains("There is no joystick handle image attached to this script."), c.noHandleLine);
        // The press goes straight to the handler and lands 50 pixels right of the centre, so a
        // working stick would report a nonzero value here.
        stick.onPointerDown({1, {450, 300}, {}});
        EXPECT_FALSE(stick.IsTouching);
        EXPECT_EQ(stick.inputVector, Vec3());
    }
}

}  // namespace
}  // namespace ka
