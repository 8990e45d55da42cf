/*
 * Sets stick values and controller fields by hand, advances fixed steps of 0.02 s and checks what
 * the controller does to the torso, control point, charge bar and shield. Much of it is counted in
 * steps: holds fire on the 45th, the shield recovers after a hundred at rest, and upward movement
 * is allowed only for a while after ColTime was last refreshed. The order of writes and steps
 * therefore matters, and the set-up step is part of some counts. The computer player is chosen at
 * start, so its tests build their own harness and set the fields before the first step.
 */
#include "fighter/PlayerDirection.h"

#include <gtest/gtest.h>
#include <cmath>
#include "FighterRig.h"

namespace ka {
namespace {

class PlayerDirectionTest : public ::testing::Test {
protected:
    // A grounded fighter: the feet have just touched, and one idle step has opened the window.
    void SetUp() override {
        // This step also moves the shield's rest counter, from 40 to 41, which the recharge test
        // has to allow for.
        fighter.controller->ColTime = 100;
        h.steps(1);
    }

    void stick(Vec2 v) { fighter.left->inputVector = Vec3{v}; }
    // What the feet do while the fighter stands.
    void stayGrounded() { fighter.controller->ColTime = 100; }
    // Steps (counted from 1) in which the torso's velocity changed, over n steps.
    std::vector<int> torsoKicks(int n) {
        std::vector<int> kicks;
        for (int i = 1; i <= n; ++i) {
            Vec2 before = fighter.torso->velocity();
            // Refreshed before each step, or the window would run out during long holds. A
            // velocity change can then be put down to the controller, as the torso floats.
            stayGrounded();
            h.steps(1);
            if (fighter.torso->velocity() != before) kicks.push_back(i);
        }
        return kicks;
    }

    test::Harness h;
    test::FighterRig fighter{h};
};

TEST_F(PlayerDirectionTest, HoldingUpFor45StepsGivesOnePowerJumpAlongTheStickAndStartsOver) {
    stick({0.1f, 0.25f});
    Vec2 held = Vec2{0.1f, 0.25f}.normalized();

    EXPECT_EQ(torsoKicks(44), std::vector<int>{});
    EXPECT_EQ(fighter.controller->AbilityControl, 44);
    // The bar's width is 3 * count / 41 and is not held at 3: on step 44 it is about 3.22.
    EXPECT_NEAR(fighter.bar->transform().localScale().x, 3 * 44 / 41.0f, 1e-5f);

    EXPECT_EQ(torsoKicks(1), std::vector<int>{1});
    // The torso was at rest until this step, so its velocity times its mass is the whole impulse.
    // The stick (0.1, 0.25) has the direction (0.371, 0.928), which makes the impulse about (65,
    // 162.5).
    Vec2 impulse = fighter.torso->velocity() * test::FighterRig::kTorsoMass;
    EXPECT_NEAR(impulse.x, 175 * held.x, 1e-2f);
    EXPECT_NEAR(impulse.y, 175 * held.y, 1e-2f);
    EXPECT_EQ(fighter.played("PowerJump"), 1);
    EXPECT_EQ(fighter.controller->AbilityControl, 0);
    EXPECT_EQ(fighter.bar->transform().localScale(), (Vec3{0, 0, 0}));

    // Still held: the count restarts and the next jump comes 45 steps later.
    EXPECT_EQ(torsoKicks(45), std::vector<int>{45});
    EXPECT_EQ(fighter.played("PowerJump"), 2);
}

TEST_F(PlayerDirectionTest, TheChargeBarFillsGreyToFullWidthOnThe41stStepOfAnUpHold) {
    stick({0, 0.25f});
    torsoKicks(40);
    EXPECT_NEAR(fighter.bar->transform().localScale().x, 3 * 40 / 41.0f, 1e-5f);
    EXPECT_FLOAT_EQ(fighter.bar->transform().localScale().y, 0.27f);
    torsoKicks(1);
    EXPECT_FLOAT_EQ(fighter.bar->transform().localScale().x, 3);
    EXPECT_EQ(fighter.bar->color, (Color{1, 1, 1, 1}));

    // Letting go hides the bar and drops the count.
    stick({});
    torsoKicks(1);
    EXPECT_EQ(fighter.controller->AbilityControl, 0);
    EXPECT_EQ(fighter.bar->transform().localScale(), (Vec3{0, 0, 0}));
}

TEST_F(PlayerDirectionTest, HoldingDownFor45StepsRaisesTheShieldOnceAtTheTorsoAndHoldsTheTorsoStill) {
    fighter.torso->transform().setPosition(Vec2{1, 3});
    stick({0, -0.25f});
    torsoKicks(44);
    EXPECT_FALSE(fighter.shield->activeSelf());
    // A down hold fills the bar against 61 instead of 41, so it reaches only about 2.16 before the
    // shield comes on step 45.
    EXPECT_NEAR(fighter.bar->transform().localScale().x, 3 * 44 / 61.0f, 1e-5f);

    // No step runs until the stick is down again, so the hold's count is not broken. The velocity
    // is set so that the stop on the 45th step can be seen.
    stick({});
    fighter.torso->setVelocity({1, 0});
    stick({0, -0.25f});
    h.steps(1);
    ASSERT_TRUE(fighter.shield->activeSelf());
    EXPECT_EQ(fighter.shield->transform().position().xy(), fighter.torso->position());
    EXPECT_EQ(fighter.played("PowerBlock"), 1);
    EXPECT_EQ(fighter.controller->ShieldIntensity, 0);

    // The stance: stopped on nine of ten steps, counting the one that raised the shield.
    stick({});
    std::vector<bool> stopped{fighter.torso->velocity() == Vec2{}};
    for (int i = 0; i < 10; ++i) {
        // Pushed again before every step, so that each entry tells whether that very step stopped
        // the torso.
        fighter.torso->setVelocity({1, 0});
        h.steps(1);
        stopped.push_back(fighter.torso->velocity() == Vec2{});
    }
    // The first entry is the step that raised the shield. Steps 9 and 11 let the torso move.
    EXPECT_EQ(stopped, (std::vector<bool>{true, true, true, true, true, true, true, true, false, true, false}));
}

TEST_F(PlayerDirectionTest, EveryShieldWearsTheNextUntilItHasRestedForAHundredSteps) {
    struct Raise {
        int life;
        float size;
        bool loud;
    };
    // Starting from the rested 140 and 6, each raise fits a division by 1.4, with the life cut to
    // a whole number: 140, 100, 71, 50, 35, 25. The size keeps its fraction: 6, 4.29, 3.06 and so
    // on. The fifth raise makes no sound, so the play count stays at 4.
    const Raise raises[] = {{100, 4.29f, true}, {71, 3.06f, true}, {50, 2.19f, true}, {35, 1.56f, true}, {25, 1.12f, false}};
    stick({0, -0.25f});
    int loud = 0;
    for (const Raise& r : raises) {
        SCOPED_TRACE(r.life);
        fighter.shield->setActive(false);  // gone before the next hold fires
        torsoKicks(45);
        EXPECT_EQ(fighter.life->timeToDesactive, r.life);
        EXPECT_NEAR(fighter.bubble->sizeMax, r.size, 0.005f);
        loud += r.loud;
        EXPECT_EQ(fighter.played("PowerBlock"), loud);
    }

    stick({});
    h.steps(24);
    ASSERT_TRUE(fighter.shield->activeSelf());
    h.steps(1);
    ASSERT_FALSE(fighter.shield->activeSelf()) << "the last bubble lived its 25 steps";
    // That step already counts as one at rest.
    h.steps(98);
    EXPECT_EQ(fighter.life->timeToDesactive, 25);
    h.steps(1);
    EXPECT_EQ(fighter.life->timeToDesactive, 140);
    EXPECT_FLOAT_EQ(fighter.bubble->sizeMax, 6);
}

TEST_F(PlayerDirectionTest, TheFirstRechargeTakesSixtySteps) {
    // The bubble was never used: the counter started at 40 and has counted the set-up step.
    fighter.life->timeToDesactive = 7;
    h.steps(58);
    EXPECT_EQ(fighter.life->timeToDesactive, 7);
    h.steps(1);
    EXPECT_EQ(fighter.life->timeToDesactive, 140);
}

TEST_F(PlayerDirectionTest, ARecoilStunOf100HoldsTheControlPointUntilThe14thDivisionBringsItUnder1) {
    stick({0.25f, 0});
    // A divisor of 1.4 fits the count: 100 / 1.4^13 is about 1.26, still holding, and 100 / 1.4^14
    // is about 0.90, which frees the point.
    fighter.controller->stunBras = 100;
    float x = fighter.controlPoint->position().x;
    for (int i = 1; i <= 13; ++i) {
        stayGrounded();
        h.steps(1);
        ASSERT_EQ(fighter.controlPoint->position().x, x) << "step " << i;
    }
    h.steps(1);
    // Once free, the point moves at 5 units per second, which is 0.1 in one step.
    EXPECT_NEAR(fighter.controlPoint->position().x, x + 5 * 0.02f, 1e-4f);
}

TEST_F(PlayerDirectionTest, UpwardMovementNeedsAGroundContactChangeInTheLast100Steps) {
    struct Case {
        int idleSteps;
        bool movesUp;
    };
    // The idle steps use up the window before the stick goes up: after 100 of them the next step
    // still moves, after 101 it does not.
    for (Case c : {Case{100, true}, Case{101, false}}) {
        SCOPED_TRACE(c.idleSteps);
        stick({});
        stayGrounded();
        h.steps(c.idleSteps);
        // Made visible on purpose, so that a scale of zero afterwards proves that the refused step
        // hid the bar.
        fighter.bar->transform().setLocalScale(Vec3{1, 1, 1});
        float y = fighter.controlPoint->position().y;
        stick({0, 0.25f});
        h.steps(1);
        EXPECT_EQ(fighter.controlPoint->position().y > y + 0.05f, c.movesUp);
        if (!c.movesUp) {
            EXPECT_EQ(fighter.controller->direction, Vec2{});
            EXPECT_EQ(fighter.controller->AbilityControl, 0);
            EXPECT_EQ(fighter.bar->transform().localScale(), (Vec3{0, 0, 0})) << "the bar stays hidden";
        }
    }
}

TEST_F(PlayerDirectionTest, EachFighterReadsTheStickOfItsSeatAndMode) {
    struct Case {
        bool red;
        bool onePlayer;
        bool leftUser;
        bool readsLeft;
    };
    // In two-player mode the seat decides: red reads the right stick, the other the left, whatever
    // LeftUser says. In one-player mode LeftUser picks the stick for the seat that is not red.
    const Case cases[] = {
        {false, false, false, true}, {false, false, true, true}, {false, true, true, true},
        {false, true, false, false}, {true, false, false, false}, {true, false, true, false},
    };
    // The sticks point opposite ways, so the sign of the resulting direction tells which one was
    // read. The direction has length 1 although the stick gives 0.25.
    fighter.left->inputVector = Vec3{0.25f, 0, 0};
    fighter.right->inputVector = Vec3{-0.25f, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.red << c.onePlayer << c.leftUser);
        fighter.controller->PlayerOneOrTwo = c.red;
        fighter.game->OnePlayer = c.onePlayer;
        fighter.game->LeftUser = c.leftUser;
        h.steps(1);
        EXPECT_EQ(fighter.controller->direction, (Vec2{c.readsLeft ? 1.0f : -1.0f, 0}));
    }
}

TEST_F(PlayerDirectionTest, AnOffsetBendsTheStickAndAZeroAbilityZeroesTheDirectionForOneStep) {
    stick({0.25f, 0});
    // The offset is added to the raw stick value before it is normalized: (0.25, -1) has length
    // 1.031, which gives (0.2425, -0.9701).
    fighter.controller->Devy = -0.25f * 4;
    h.steps(1);
    EXPECT_NEAR(fighter.controller->direction.x, 0.2425f, 1e-4f);
    EXPECT_NEAR(fighter.controller->direction.y, -0.9701f, 1e-4f);

    fighter.controller->Devy = 0;
    fighter.controller->ability = 0;
    h.steps(1);
    EXPECT_EQ(fighter.controller->direction, Vec2{});
    // The step that reads the zero also puts the 1 back, so the block ends by itself.
    EXPECT_EQ(fighter.controller->ability, 1);
    h.steps(1);
    EXPECT_EQ(fighter.controller->direction, (Vec2{1, 0}));
}

// A separate harness per case: the computer is decided once, at start.
TEST(PlayerDirectionStartTest, TheComputerTakesTheRedSeatInOnePlayerModeWithWeightsFromItsLevel) {
    struct Case {
        bool onePlayer;
        bool red;
        bool master;
        bool ai;
    };
    // Red in one-player mode is played by the computer, and AiMaster makes it so in the other mode
    // too.
    for (Case c : {Case{true, true, false, true}, Case{true, false, false, false}, Case{false, true, false, false},
                   Case{false, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.onePlayer << c.red << c.master);
        test::Harness h;
        test::FighterRig fighter{h};
        fighter.game->OnePlayer = c.onePlayer;
        fighter.game->AiLevel = 7;
        fighter.controller->PlayerOneOrTwo = c.red;
        fighter.controller->AiMaster = c.master;
        h.steps(1);
        EXPECT_EQ(fighter.controller->AI, c.ai);
        // The counter begins at 40 and has counted this one step, for people and computer alike.
        EXPECT_EQ(fighter.controller->ShieldIntensity, 41);
        EXPECT_EQ(fighter.controller->Level, c.ai ? 7 : 0);
        if (c.ai) {
            const PlayerDirection& pd = *fighter.controller;
            EXPECT_EQ((std::vector<int>{pd.R_Cherche, pd.R_Random, pd.R_Shield, pd.R_Jump, pd.R_Ability, pd.R_Rienfaire}),
                      (std::vector<int>{82, 6, 24, 14, 64, 8}));
        }
    }
}

TEST(PlayerDirectionStartTest, TheComputerChasesItsTargetAndObeysItsHoldCounters) {
    test::Harness h;
    test::FighterRig fighter{h};
    h.build([&](Scene& s) {
        GameObject& prey = s.createObject("Prey");
        prey.transform().setPosition(Vec3{8, 6, 0});
        fighter.controller->target = &prey;
    });
    fighter.controller->AiMaster = true;
    // Both counters are set before the first step. With 2 and 4 the first four directions are
    // zero, and the fifth is the first to chase.
    fighter.controller->PowerWeapon = 2;
    fighter.controller->Charge = 4;
    std::vector<Vec2> directions;
    for (int i = 0; i < 5; ++i) {
        fighter.controller->ColTime = 100;
        h.steps(1);
        directions.push_back(fighter.controller->direction);
    }
    // Still for two steps, then the kept (zero) direction while Charge runs, then the chase.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(directions[i], Vec2{}) << i;
    // The offset (3, 4) has length 5, so the expected direction is (0.6, 0.8). The tolerance
    // leaves room for small movement during the steps before.
    Vec2 toPrey = (Vec2{8, 6} - Vec2{5, 2}).normalized();
    EXPECT_NEAR(directions[4].x, toPrey.x, 0.02f);
    EXPECT_NEAR(directions[4].y, toPrey.y, 0.02f);
}

}  // namespace
}  // namespace ka
