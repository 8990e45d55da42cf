/*
 * Drives single weapons through their warm-up, arming, release and cooldown, one simulation step
 * at a time. Each test writes a stick or a computer aim by hand, advances the harness and then
 * reads the weapon's control state. Sticks keep what was written until the next write, so one
 * value lasts over many steps. Arming needs the warm-up to be over, and a release needs an armed
 * weapon, so the order of hold, step, lift, step matters. Weapons added in one test share its
 * scene and sticks.
 */
#include "weapons/WeaponControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "Harness.h"
#include "fighter/LeftJoystick.h"
#include "fighter/PlayerDirection.h"
#include "fighter/RightJoystick.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"
#include "weapons/ControlVariant.h"
#include "weapons/flail/Boot.h"
#include "weapons/flail/Lance.h"
#include "weapons/flail/Pinceau.h"
#include "weapons/flail/Yoyo.h"
#include "weapons/melee/Gauntlet.h"
#include "weapons/melee/katana.h"
#include "weapons/randompower/Bouclier.h"

namespace ka {
namespace {

// A fight scene cut down to what a weapon reads: the game state, both sticks (written by hand,
// as a finger would leave them), the red control point and one weapon.
class WeaponControlTest : public ::testing::Test {
protected:
    // The silent services go in before the first object is created. The pointers kept here are not
    // owned: they point into the scene held by the harness.
    WeaponControlTest() {
        h.engine().setServices(std::make_unique<SilentServices>());
        h.build([&](Scene& s) {
            state = &s.createObject("GameManager").addComponent<GameManager>();
            left = &stickOn<LeftJoystick>(s, "Left Joystick");
            right = &stickOn<RightJoystick>(s, "Right Joystick");
            // A red weapon gets no reference to this control from weapon(), so it has to reach it
            // by itself. It is switched off because the tests write its fields directly.
            redControl = &s.createObject("bout2").addComponent<PlayerDirection>();
            redControl->setEnabled(false);
        });
    }

    template <class Stick>
    static Stick& stickOn(Scene& s, const char* name) {
        auto& stick = s.createObject(name).addComponent<Stick>();
        // Only its reading matters here, not the pad on screen.
        stick.setEnabled(false);
        return stick;
    }

    // Adds one weapon of type W, which must have a control member, to the scene already built.
    // Side, sticks and indicator are set inside the callback, before the weapon's first step. The
    // result is dereferenced right after build(), so build() must have run the callback by then.
    template <class W>
    W& weapon(bool red = false) {
        W* w = nullptr;
        h.build([&](Scene& s) {
            GameObject& o = s.createObject("Weapon");
            w = &o.addComponent<W>();
            w->control.PlayerOneOrTwo = red;
            w->control.isBlue = !red;
            w->control.leftJoystick = left;
            w->control.rightJoystick = right;
            w->control.readyIndicator.push_back(&s.createObject("Indicator").addComponent<SpriteRenderer>());
        });
        return *w;
    }

    // Position and touch are separate: holding {0, 0} is a finger resting at the centre, which is
    // not the same as lift(), where the touch ends as well.
    static void hold(TouchJoystick& stick, Vec2 value) {
        stick.inputVector = Vec3{value};
        stick.IsTouching = true;
    }
    static void lift(TouchJoystick& stick) {
        stick.inputVector = {};
        stick.IsTouching = false;
    }
    // Arms a fresh weapon through its warm-up with the stick held out.
    void armPastWarmUp(TouchJoystick& stick, Vec2 value) {
        hold(stick, value);
        // One step more than the warm-up, because the weapon still refuses to arm in the last
        // warm-up step.
        h.steps(WeaponControl::kWarmUpSteps + 1);
    }

    test::Harness h;
    GameManager* state = nullptr;
    LeftJoystick* left = nullptr;
    RightJoystick* right = nullptr;
    PlayerDirection* redControl = nullptr;
};

TEST_F(WeaponControlTest, NoArmingInTheWarmUpFirstArmingInStep101) {
    katana& blade = weapon<katana>();
    hold(*left, {0.25f, 0});
    for (int step = 1; step <= WeaponControl::kWarmUpSteps; ++step) {
        h.steps(1);
        ASSERT_FALSE(blade.control.PowerhitReady) << "step " << step;
    }
    // Lifting inside the warm-up fires nothing.
    lift(*left);
    // This step is already past the warm-up, yet the lift has no armed shot to release, so the
    // cooldown stays negative, meaning none is running.
    h.steps(1);
    EXPECT_FALSE(blade.control.directionChosen);
    EXPECT_LT(blade.control.Cooldown, 0);

    // The warm-up is not repeated after a lift: one step with the stick out is enough to arm.
    hold(*left, {0.25f, 0});
    h.steps(1);
    EXPECT_TRUE(blade.control.PowerhitReady);
}

TEST_F(WeaponControlTest, DraggingBackToTheCentreKeepsItArmedLiftingFiresTheLastDirection) {
    katana& blade = weapon<katana>();
    armPastWarmUp(*left, {0, 0.25f});
    ASSERT_TRUE(blade.control.PowerhitReady);

    // The finger is still down, so the zero position neither disarms nor fires, and the last
    // direction has to survive these steps.
    hold(*left, {0, 0});
    h.steps(3);
    EXPECT_TRUE(blade.control.PowerhitReady);
    EXPECT_LT(blade.control.Cooldown, 0);

    lift(*left);
    h.steps(1);
    EXPECT_FALSE(blade.control.PowerhitReady);
    EXPECT_EQ(blade.control.Cooldown, 375);
    // Power is the unit direction from before the return to the centre, not the zero that the
    // stick held when it was lifted.
    EXPECT_EQ(blade.control.Power, (Vec2{0, 1}));
}

TEST_F(WeaponControlTest, ComputerAimIsItsWeaponStickOverFourAndItFiresOnAZeroAim) {
    katana& blade = weapon<katana>(true);
    redControl->AI = true;
    redControl->weaponAim = {-1, 0};
    // The computer walks one way while it points its weapon another.
    redControl->direction = {0, 1};
    // A finger on the human stick changes nothing for the computer.
    hold(*right, {0.25f, 0});
    // The expected {-1, 0} tells the three sources apart: walking would give {0, 1} and the human
    // stick {1, 0}. The weapon aim is taken as it is, without the scaling a stick gets.
    h.steps(WeaponControl::kWarmUpSteps + 1);
    EXPECT_EQ(blade.control.direction, (Vec2{-1, 0}));
    EXPECT_TRUE(blade.control.PowerhitReady);
    EXPECT_FALSE(blade.control.JoystickOnZero);

    // A computer has no finger to lift, so a zero aim is its release. The right stick is still
    // held here and does not prevent the shot.
    redControl->weaponAim = {};
    h.steps(1);
    EXPECT_EQ(blade.control.Cooldown, 375);
    EXPECT_EQ(blade.control.Power, (Vec2{-1, 0}));
}

TEST_F(WeaponControlTest, AComputerBlueAimsItsWeaponWithItsOwnWeaponStickAndAHumanBlueWithItsStick) {
    // The finger stays on the left stick in both rounds, so the computer round also shows that it
    // is ignored. For the human the stick is scaled by four: 0.25 becomes 1.
    for (bool computer : {true, false}) {
        SCOPED_TRACE(computer);
        katana& blade = weapon<katana>();
        PlayerDirection* blueControl = nullptr;
        h.build([&](Scene& s) {
            blueControl = &s.createObject("bout").addComponent<PlayerDirection>();
            blueControl->setEnabled(false);
        });
        blade.control.DirPlayer = blueControl;
        blueControl->AI = computer;
        blueControl->weaponAim = {0, -1};
        hold(*left, {0.25f, 0});
        // One step is enough, since the direction is read during the warm-up too.
        h.steps(1);
        EXPECT_EQ(blade.control.direction, (computer ? Vec2{0, -1} : Vec2{1, 0}));
    }
}

TEST_F(WeaponControlTest, ReadyIndicatorTakesTheSideColourAndTheUsedLookAtRelease) {
    katana& blue = weapon<katana>();
    katana& red = weapon<katana>(true);
    h.steps(1);
    EXPECT_EQ(blue.control.readyIndicator[0]->color, ControlVariant::kSideBlue);
    EXPECT_EQ(red.control.readyIndicator[0]->color, ControlVariant::kSideRed);

    // The indicator turns white once the weapon is armed and black in the step of the release,
    // when the cooldown starts.
    Gauntlet& gloves = weapon<Gauntlet>();
    armPastWarmUp(*left, {0.25f, 0});
    EXPECT_EQ(gloves.control.readyIndicator[0]->color, ControlVariant::kWhite);
    lift(*left);
    h.steps(1);
    EXPECT_EQ(gloves.control.Cooldown, 239);
    EXPECT_EQ(gloves.control.readyIndicator[0]->color, ControlVariant::kBlack);
}

// After a release, a flail-family weapon ignores the stick while its cooldown is 150 or more.
class FlailCaptureTest : public WeaponControlTest {
protected:
    // A failed ASSERT leaves only this function, so the remaining weapons in the calling test are
    // still checked.
    template <class W>
    void check(int cooldown) {
        W& w = weapon<W>();
        armPastWarmUp(*left, {0.25f, 0});
        lift(*left);
        h.steps(1);
        ASSERT_EQ(w.control.Cooldown, cooldown);
        hold(*left, {0, 0.25f});
        // With a cooldown of 200 this runs 50 times: the last round starts at 151 and ends at 150,
        // where the release direction must still hold.
        while (w.control.Cooldown > WeaponControl::kLongCooldown) {
            h.steps(1);
            ASSERT_EQ(w.control.Power, (Vec2{1, 0})) << "cooldown " << w.control.Cooldown;
        }
        // The step from 150 to 149 is the first in which the new stick direction gets through.
        h.steps(1);
        EXPECT_EQ(w.control.Cooldown, WeaponControl::kLongCooldown - 1);
        EXPECT_EQ(w.control.Power, (Vec2{0, 1}));
    }
};

TEST_F(FlailCaptureTest, ReleaseDirectionHeldThroughTheLongCooldown) {
    check<Lance>(200);
    check<Pinceau>(225);
    check<Yoyo>(200);
    check<Boot>(200);
    check<Bouclier>(200);
}

TEST_F(WeaponControlTest, OtherWeaponsFollowTheStickDuringTheirCooldown) {
    katana& blade = weapon<katana>();
    armPastWarmUp(*left, {0.25f, 0});
    lift(*left);
    h.steps(1);
    // The cooldown is still far above 150 here, where a flail would keep {1, 0}; the katana takes
    // the new direction in the very next step.
    hold(*left, {0, 0.25f});
    h.steps(1);
    EXPECT_EQ(blade.control.Power, (Vec2{0, 1}));
}

// The hand counts only for a blue player alone against the computer. Two humans always have blue
// on the left, and red expects the right stick in each case listed.
struct StickCase {
    bool onePlayer;
    bool leftUser;
    bool red;
    bool expectLeft;
};

class StickChoiceTest : public WeaponControlTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickChoiceTest, ReadsTheStickOfItsSideModeAndHand) {
    const StickCase& c = GetParam();
    katana& blade = weapon<katana>(c.red);
    // The mode is changed after the weapon's first step, so a stick chosen once at the start would
    // fail at least one of the blue cases.
    h.steps(1);
    state->OnePlayer = c.onePlayer;
    state->LeftUser = c.leftUser;
    // The cast gives both branches a common type; pointers to two sibling stick classes would not
    // convert to each other.
    TouchJoystick* expected = c.expectLeft ? static_cast<TouchJoystick*>(left) : right;
    EXPECT_EQ(blade.control.stick(), expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, StickChoiceTest,
                         ::testing::Values(StickCase{false, false, false, true},  // two humans: blue left
                                           StickCase{false, true, false, true},
                                           StickCase{true, true, false, true},    // one player, left-handed
                                           StickCase{true, false, false, false},  // one player, right-handed
                                           StickCase{false, false, true, false},  // red human: right
                                           StickCase{true, true, true, false}),
                         [](const auto& info) {
                             const StickCase& c = info.param;
                             // Test names must be unique. expectLeft is not part of them, so two
                             // cases that differ only there would clash.
                             return std::string(c.red ? "Red" : "Blue") + (c.onePlayer ? "OneHuman" : "TwoHumans") +
                                    (c.leftUser ? "LeftHanded" : "RightHanded");
                         });

}  // namespace
}  // namespace ka
