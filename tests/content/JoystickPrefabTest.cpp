/*
 * Builds the two joystick sets for one or two humans and checks where the pads rest, how they
 * answer fingers and how they look over the arena. The first three tests drive a bare rig: build
 * the sets, settle, then compare positions or press fingers by id. The last loads the whole fight
 * scene, renders it with and without the pads, and compares pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "../fighter/JoystickRig.h"
#include "content/GameScenes.h"
#include "content/JoystickPrefab.h"
#include "fighter/DualJoystickTouchContoller.h"
#include "fighter/LeftJoystick.h"
#include "fighter/RightJoystick.h"
#include "fighter/RightJoystickTouchContoller.h"
#include "platform/Log.h"
#include "platform/render/OffscreenTarget.h"
#include "state/GameManager.h"

namespace ka {
namespace {

using Rig = test::JoystickRig;

// Pixel positions here come from fractions of the screen height, so they carry float rounding.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Left set first, movement before weapon in each; the four-finger test hands out its fingers in
// this order.
std::vector<TouchJoystick*> padsOf(const JoystickSets& sets) {
    return {sets.leftMovement, sets.leftWeapon, sets.rightMovement, sets.rightWeapon};
}

TEST(JoystickPrefabTest, PadsSitApartOnTheScreenWithEachHumansPadsWhereTheLayoutSays) {
    for (JoystickHumans humans : {JoystickHumans::One, JoystickHumans::Two}) {
        SCOPED_TRACE(humans == JoystickHumans::One ? "one human" : "two humans");
        // A new rig for each layout, so the lookups by name below cannot find the previous
        // layout's sets.
        Rig fresh;
        JoystickSets built;
        fresh.h.build([&](Scene& s) { built = JoystickPrefab::build(s, *fresh.canvas, humans); });
        fresh.settle();
        EXPECT_EQ(fresh.h.scene().find("Left Joystick"), built.leftSet);
        EXPECT_EQ(fresh.h.scene().find("Right Joystick"), built.rightSet);
        EXPECT_TRUE(Log::lines().empty()) << "every stick and controller found what it needs";

        for (TouchJoystick* stick : padsOf(built)) {
            RectTransform::Rect r = Rig::rectOf(*stick).canvasRect();
            // On a screen 720 high this is 158.4.
            EXPECT_NEAR(r.height(), 0.22f * Rig::kScreen.y, 0.01f);
            EXPECT_GE(r.min.x, 0);
            EXPECT_GE(r.min.y, 0);
            EXPECT_LE(r.max.x, Rig::kScreen.x);
            EXPECT_LE(r.max.y, Rig::kScreen.y);
            // The whole pad must lie in one half; one that straddles the middle fails both
            // comparisons.
            EXPECT_TRUE(r.max.x < Rig::kScreen.x / 2 || r.min.x > Rig::kScreen.x / 2) << "off the middle line";
            expectNear(Rig::rectOf(*stick).position(), stick->bgImageStartPosition);
        }
        auto onLeft = [](const TouchJoystick* s) { return Rig::centreOf(*s).x < Rig::kScreen.x / 2; };
        if (humans == JoystickHumans::Two) {
            // Each human has a half to themselves, with the left one's movement pad further out
            // than the weapon pad.
            EXPECT_TRUE(onLeft(built.leftMovement) && onLeft(built.leftWeapon));
            EXPECT_FALSE(onLeft(built.rightMovement) || onLeft(built.rightWeapon));
            EXPECT_LT(Rig::centreOf(*built.leftMovement).x, Rig::centreOf(*built.leftWeapon).x);
        } else {
            // Each set spans the screen: its weapon pad is on its own side and its movement pad on
            // the other, so both halves hold one pad from each set.
            EXPECT_TRUE(onLeft(built.leftWeapon) && !onLeft(built.leftMovement));
            EXPECT_TRUE(!onLeft(built.rightWeapon) && onLeft(built.rightMovement));
        }
        EXPECT_EQ(built.rightMovementBase, &built.rightMovement->gameObject());
        EXPECT_EQ(built.rightMovementKnob->transform().parent(), &built.rightMovementBase->transform());
    }
}

TEST(JoystickPrefabTest, TwoHumansTakeFourFingersAtOnceAndNoPadMoves) {
    Rig rig;
    JoystickSets sets;
    rig.h.build([&](Scene& s) { sets = JoystickPrefab::build(s, *rig.canvas, JoystickHumans::Two); });
    rig.settle();
    std::vector<TouchJoystick*> all = padsOf(sets);
    // Fingers 1 to 4 go down and none is lifted, so the checks afterwards would show a pad that
    // lost its finger to a later one. The offset of 5 keeps each touch off the exact centre.
    for (int i = 0; i < 4; ++i) rig.down(i + 1, Rig::centreOf(*all[i]) + Vec2{5, 5});
    for (TouchJoystick* stick : all) {
        EXPECT_TRUE(stick->IsTouching);
        expectNear(Rig::rectOf(*stick).position(), stick->bgImageStartPosition);
    }
}

// The fight start-up keeps one set for a lone human; that set's weapon pad jumps under a finger
// anywhere on its half, and its movement pad on the other half takes the other thumb.
struct OneHumanCase {
    const char* name;
    // True keeps the left set, whose weapon pad rests on the left half; false keeps the right set.
    bool leftUser;
};

TEST(JoystickPrefabTest, ALoneHumanAimsOnOneHalfAndMovesOnTheOther) {
    for (OneHumanCase c : {OneHumanCase{"left-handed", true}, OneHumanCase{"right-handed", false}}) {
        SCOPED_TRACE(c.name);
        Rig fresh;
        JoystickSets built;
        fresh.h.build([&](Scene& s) { built = JoystickPrefab::build(s, *fresh.canvas, JoystickHumans::One); });
        (c.leftUser ? built.rightSet : built.leftSet)->setActive(false);
        fresh.settle();
        // The cast makes the conditional yield a base reference whichever stick is picked.
        TouchJoystick& weapon = c.leftUser ? static_cast<TouchJoystick&>(*built.leftWeapon) : *built.rightWeapon;
        TouchJoystick& movement = c.leftUser ? static_cast<TouchJoystick&>(*built.leftMovement) : *built.rightMovement;

        // 400 and 880 mirror each other about x = 640, the middle of a screen 1280 wide.
        Vec2 aimAt{c.leftUser ? 400.0f : 880.0f, 420};
        fresh.down(1, aimAt);
        expectNear(Rig::centreOf(weapon), aimAt);
        EXPECT_TRUE(weapon.IsTouching);
        // The pad has centred itself under the finger, so the press alone gives no aim.
        EXPECT_NEAR(weapon.inputVector.xy().length(), 0, 1e-5f);
        // Read while the weapon finger is down, then compared after the second press to show that
        // this pad does not jump.
        Vec2 movementHome = Rig::centreOf(movement);
        fresh.down(2, movementHome + Vec2{0, 30});
        EXPECT_TRUE(movement.IsTouching);
        EXPECT_GT(movement.inputVector.y, 0);
        expectNear(Rig::centreOf(movement), movementHome);
        // Lifting finger 1 must free just the weapon pad, as finger 2 still holds the other.
        fresh.up(1, aimAt);
        EXPECT_FALSE(weapon.IsTouching);
        EXPECT_TRUE(movement.IsTouching);
    }
}

// On the real fight scene, the pads lie over the bottom of the arena: through a pad's fill the
// arena still shows, while its rim and its knob stand out where the thumb goes.
TEST(JoystickPrefabTest, TheArenaShowsThroughThePadsWhoseRimAndKnobStillShow) {
    test::Harness h;
    registerGameScenes(h.registry());
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    GameManager::instance->map = 13;
    h.steps(40);
    auto colourDistance = [](Color a, Color b) {
        return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
    };
    OffscreenTarget target(1280, 720);
    ASSERT_TRUE(target.ready());
    GameObject* pad = h.scene().find("Left Joystick")->findChild("Joystick2Base");
    RectTransform::Rect r = pad->getComponent<RectTransform>()->canvasRect();
    const float radius = r.height() / 2;
    const Vec2 centre = r.center();
    // Between the knob and the rim, across the pad; on the rim; on the knob.
    std::vector<Vec2> fill, rim{centre + Vec2{radius * 0.95f, 0}, centre - Vec2{radius * 0.95f, 0}},
        knob{centre + Vec2{0, radius * 0.15f}, centre - Vec2{0, radius * 0.15f}};
    // For a radius of 80 the fill points lie 54.4 from the centre, between knob points at 12 and
    // rim points at 76. The angles are a quarter turn apart and keep clear of the axes.
    for (float a : {20.0f, 110.0f, 200.0f, 290.0f}) fill.push_back(centre + rotate({radius * 0.68f, 0}, a));
    auto sample = [&](const std::vector<Vec2>& points) {
        std::vector<Color> colours;
        for (Vec2 p : points) colours.push_back(target.pixel(static_cast<int>(p.x), static_cast<int>(p.y)));
        return colours;
    };
    target.render(h.scene());
    std::vector<Color> fillWith = sample(fill), rimWith = sample(rim), knobWith = sample(knob);
    // No step runs between the two renders, so the arena stays as it was and a change of colour
    // comes from the pads.
    for (const char* set : {"Left Joystick", "Right Joystick"}) h.scene().find(set)->setActive(false);
    target.render(h.scene());
    std::vector<Color> fillWithout = sample(fill), rimWithout = sample(rim), knobWithout = sample(knob);
    for (size_t i = 0; i < fill.size(); ++i) EXPECT_LT(colourDistance(fillWith[i], fillWithout[i]), 0.2f) << "fill " << i;
    for (size_t i = 0; i < rim.size(); ++i) EXPECT_GT(colourDistance(rimWith[i], rimWithout[i]), 0.12f) << "rim " << i;
    for (size_t i = 0; i < knob.size(); ++i) EXPECT_GT(colourDistance(knobWith[i], knobWithout[i]), 0.12f) << "knob " << i;
}

}  // namespace
}  // namespace ka
