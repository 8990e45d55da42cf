/*
 * Checks how PlayerDirection steers a fighter by itself, on a small rig rather than in a whole
 * fight. Some tests call lul() or decisionFor() directly and read the weights and fields that
 * result; others step the harness and read the direction and weaponAim that come out. The two
 * halves meet in shared fields: a decision writes Devx, Devy and ability, and later steps turn
 * these into stick positions, so some tests write them by hand in place of a decision. Level, seat
 * and mode are set before the first step, which takes them up.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <string>
#include "FighterRig.h"
#include "fighter/PlayerDirection.h"

namespace ka {
namespace {

using Decision = PlayerDirection::Decision;

// A computer fighter on the small rig, started at a level: the red seat of a one-player fight,
// or a survival creature (no IsHuman) when asked.
struct ComputerRig {
    // The settings must be in place before the step at the end, since the controller works out its
    // level and role while stepping. A test that changes them afterwards would be looking at a
    // controller already started.
    explicit ComputerRig(int level, bool creature = false, std::uint64_t seed = 1) : h(seed) {
        fighter.game->AiLevel = level;
        fighter.controller->AiMaster = true;
        fighter.controller->IsHuman = !creature;
        fighter.controller->PlayerOneOrTwo = true;
        h.steps(1);
    }
    PlayerDirection& pd() { return *fighter.controller; }

    // Declared before the fighter because the fighter is built from it: members are initialised in
    // this order and destroyed in the reverse one.
    test::Harness h;
    test::FighterRig fighter{h};
};

TEST(ComputerOpponentTest, TheDuelTableSplitsTheDrawAtTheWeightsInForceEachBoundIncluded) {
    struct Case {
        int level;
        int sum;
        std::map<int, Decision> draws;
    };
    // Each table lists the first or last draw of a band, so a bound off by one shows. At level 5
    // the weights 61, 12, 1, 10 and 15 add up to 99: draws 0 to 60 chase, 61 to 72 wander, 73
    // shields, 74 to 83 jump and 84 to 98 idle.
    const Case cases[] = {
        // Level 9 never wanders nor idles.
        {9, 152, {{0, Decision::Chase}, {104, Decision::Chase}, {105, Decision::Shield}, {134, Decision::Shield},
                  {135, Decision::Jump}, {151, Decision::Jump}}},
        {5, 99, {{60, Decision::Chase}, {61, Decision::Wander}, {72, Decision::Wander}, {73, Decision::Shield},
                 {74, Decision::Jump}, {83, Decision::Jump}, {84, Decision::Idle}, {98, Decision::Idle}}},
        {1, 75, {{16, Decision::Chase}, {17, Decision::Wander}, {40, Decision::Wander}, {41, Decision::Shield},
                 {42, Decision::Jump}, {43, Decision::Jump}, {44, Decision::Idle}, {74, Decision::Idle}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ComputerRig rig(c.level);
        rig.pd().lul();  // the level's overrides are applied by a decision
        EXPECT_EQ(rig.pd().decisionWeightSum(), c.sum);
        for (auto [a, expected] : c.draws) EXPECT_EQ(rig.pd().decisionFor(a), expected) << "draw " << a;
    }
}

TEST(ComputerOpponentTest, LevelOverridesTurnOffTheAbilityBelowFourAndTheShieldBelowSeven) {
    struct Case {
        int level;
        int shield;
        int abilityChance;
    };
    // The levels sit on both sides of each threshold: 3 and 4 for the ability, 6 and 7 for the
    // shield. An ability turned off still reads 1 rather than 0, and so does the shield weight.
    for (Case c : {Case{1, 1, 1}, Case{3, 1, 1}, Case{4, 1, 31}, Case{6, 1, 51}, Case{7, 24, 64}, Case{9, 30, 96}}) {
        SCOPED_TRACE(c.level);
        ComputerRig rig(c.level);
        rig.pd().lul();
        EXPECT_EQ(rig.pd().R_Shield, c.shield);
        EXPECT_EQ(rig.pd().R_Ability, c.abilityChance);
    }
}

// What one decision did, read from the fields it writes.
Decision observed(const PlayerDirection& pd, float devxBefore) {
    // PauseCherche is tested first, so whatever Devy holds cannot make a wander or an idle look
    // like a hold. Only a change of Devx tells those two apart, so devxBefore has to be read right
    // before the decision.
    if (pd.PauseCherche == 0) return pd.Devx != devxBefore ? Decision::Wander : Decision::Idle;
    if (pd.Devy == -30) return Decision::Shield;
    if (pd.Devy == 30) return Decision::Jump;
    return Decision::Chase;
}

TEST(ComputerOpponentTest, DecisionsWriteTheirFieldsAndOnlyAChaseFiresTheAbility) {
    struct Case {
        int level;
        // Expected shares of chase, wander, shield, jump, idle, and of decisions that fire.
        std::vector<double> shares;
        // A share of all decisions, not of the chases alone.
        double fires;
    };
    // Each share is a weight over the level's sum, and the last factor is the part of the chases
    // that fire. At level 5 that is 61 / 99 * 0.41, or about 0.25 of all decisions.
    const Case cases[] = {
        {9, {105 / 152.0, 0, 30 / 152.0, 17 / 152.0, 0}, 105 / 152.0 * 0.97},
        {5, {61 / 99.0, 12 / 99.0, 1 / 99.0, 10 / 99.0, 15 / 99.0}, 61 / 99.0 * 0.41},
        {1, {17 / 75.0, 24 / 75.0, 1 / 75.0, 2 / 75.0, 31 / 75.0}, 17 / 75.0 * 0.02},
    };
    // With 4000 draws the standard deviation of a share is at most about 0.008, so the tolerance
    // of 0.03 below leaves room for chance and still catches a wrong weight.
    constexpr int kDecisions = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ComputerRig rig(c.level);
        PlayerDirection& pd = rig.pd();
        // Indexed by the value of Decision, so the shares above must stay in the order of that
        // enum.
        std::vector<int> counts(5);
        int fired = 0;
        for (int i = 0; i < kDecisions; ++i) {
            float devx = pd.Devx;
            pd.lul();
            Decision d = observed(pd, devx);
            ++counts[static_cast<size_t>(d)];
            if (d == Decision::Shield || d == Decision::Jump) {
                EXPECT_EQ(pd.Devx, devx) << "a hold keeps Devx";
            }
            if (d == Decision::Wander) {
                EXPECT_LE(std::fabs(pd.Devx), 1.0f);
                EXPECT_LE(std::fabs(pd.Devy), 1.0f);
            }
            // No step runs between these decisions, so the check relies on each one writing
            // ability afresh: a 0 left by an earlier chase would be counted again, and would fail
            // here on a decision of another kind.
            if (pd.ability == 0) {
                ++fired;
                EXPECT_EQ(d, Decision::Chase);
                EXPECT_EQ(pd.Devx, 0);
                EXPECT_EQ(pd.Devy, 0);
            }
        }
        for (size_t k = 0; k < counts.size(); ++k) {
            EXPECT_NEAR(counts[k] / double(kDecisions), c.shares[k], 0.03) << "outcome " << k;
        }
        EXPECT_NEAR(fired / double(kDecisions), c.fires, 0.03);
    }
}

// The opponent stands off to the left, inside the ability's range and beyond the swing, so
// that the weapon points straight at it.
void opponentToTheLeft(ComputerRig& rig) {
    // At a height of 2 the opponent is level with the fighter, so the way to it is close to (-1,
    // 0), the direction weaponStick compares the aim with.
    rig.h.build([&](Scene& s) {
        GameObject& opponent = s.createObject("Opponent");
        opponent.transform().setPosition(Vec2{-3.7f, 2});
        rig.pd().target = &opponent;
    });
}

// What the weapon stick did over a few steps: C at the opponent, 0 let go, ? elsewhere.
std::string weaponStick(ComputerRig& rig, int steps) {
    std::string seen;
    for (int i = 0; i < steps; ++i) {
        rig.h.steps(1);
        Vec2 aim = rig.pd().weaponAim;
        // The exact zero is told apart first. For an aim of unit length, a dot product above 0.99
        // means within about 8 degrees of the opponent.
        seen += aim == Vec2{} ? '0' : dot(aim, Vec2{-1, 0}) > 0.99f ? 'C' : '?';
    }
    return seen;
}

TEST(ComputerOpponentTest, AZeroAbilityLetsGoOfTheWeaponForOneStepWhileTheFighterKeepsWalking) {
    ComputerRig rig(9);
    opponentToTheLeft(rig);
    PlayerDirection& pd = rig.pd();
    rig.h.steps(1);
    ASSERT_EQ(weaponStick(rig, 1), "C");
    // Stands in for a chase that fires. The controller uses the request up in the next step and
    // puts ability back to 1, so the stick is let go for a single step.
    pd.ability = 0;
    rig.h.steps(1);
    EXPECT_EQ(pd.weaponAim, Vec2{}) << "already on the opponent, it lets go at once";
    EXPECT_NE(pd.direction, Vec2{}) << "the let-go is the weapon stick's alone";
    EXPECT_EQ(pd.ability, 1);
    EXPECT_EQ(weaponStick(rig, 1), "C");
}

// A shield hold points the movement stick down; the weapon stick stays on the opponent, so the
// let-go after it goes off toward the opponent at once.
TEST(ComputerOpponentTest, ALetGoAfterAShieldHoldGoesOffTowardTheOpponent) {
    ComputerRig rig(9);
    opponentToTheLeft(rig);
    PlayerDirection& pd = rig.pd();
    pd.Devy = -30;
    // The steps let the hold reach the movement stick before it is read; without them the test
    // could pass with no hold in force.
    rig.h.steps(2);
    ASSERT_LT(pd.direction.y, -0.99f);
    EXPECT_EQ(weaponStick(rig, 1), "C");
    pd.Devy = 0;
    pd.ability = 0;
    // The first step lets go and the second is back on the opponent, with no step spent aiming
    // elsewhere in between.
    EXPECT_EQ(weaponStick(rig, 2), "0C");
    EXPECT_EQ(pd.ability, 1);
}

TEST(ComputerOpponentTest, ACreaturePausesForItsDrawnStepsAndSometimesRethinksWhomToChase) {
    ComputerRig rig(5, true);
    PlayerDirection& pd = rig.pd();
    std::vector<int> holds(4);
    int hold = -1;        // the hold drawn by the last decision
    int stillSteps = 0;   // steps with a zero direction since then
    for (int step = 0; step < 200 * 25; ++step) {
        int before = pd.PowerWeapon;
        rig.h.steps(1);
        // The previous hold is checked before a new decision is looked for, because a decision
        // comes at the end of a frame whose direction was still made under the old one. After a
        // hold of 3, three still steps must pass before the first moving one; after a hold of 0,
        // none.
        if (hold >= 0) {
            if (pd.direction == Vec2{}) {
                ++stillSteps;
            } else {
                ASSERT_EQ(stillSteps, hold) << "a creature stands still for the steps it drew";
                hold = -1;
            }
        }
        // A decision ran at the end of this frame: the counter jumped up.
        if (pd.PowerWeapon <= before) continue;
        // Right after a decision the counter holds the number of steps drawn. A draw of 0 is
        // noticed only if the counter has fallen below 0 by then, since the test above looks for a
        // rise.
        hold = pd.PowerWeapon;
        stillSteps = 0;
        ASSERT_LE(hold, 3);
        ++holds[static_cast<size_t>(hold)];
        // A draw of 2 is the rethink: it clears the offsets and the direction and picks 0 or 1 as
        // the player to follow. The other draws set a small offset instead.
        if (hold == 2) {
            EXPECT_EQ(pd.Devx, 0);
            EXPECT_EQ(pd.Devy, 0);
            EXPECT_EQ(pd.direction, Vec2{});
            EXPECT_TRUE(pd.AiSuivrePlayer == 0 || pd.AiSuivrePlayer == 1);
        } else {
            EXPECT_LE(std::fabs(pd.Devx), 0.7f);
            EXPECT_LE(std::fabs(pd.Devy), 0.7f);
        }
    }
    // Each of the four holds must turn up more than 25 times, so neither branch above can pass by
    // hardly being run.
    for (int n : holds) EXPECT_GT(n, 25);
}

// The rig's blue torso "Corps" sits left of the control point, a red one to its right.
TEST(ComputerOpponentTest, TheChaseGoesForTheTorsoItsSideAndModeName) {
    struct Case {
        const char* name;
        bool creature;
        bool red;
        bool twoPlayerSurvival;
        int follows;
        float expectedX;
    };
    // The value to follow counts only in two-player survival: the plain creature has 1 and still
    // chases blue, while the same 1 there leads to red. With 2 no torso is chosen, and the
    // direction stays at its initial zero.
    const Case cases[] = {
        {"red duel fighter chases blue", false, true, false, 0, -1},
        {"blue duel fighter chases red", false, false, false, 0, 1},
        {"creature chases blue", true, true, false, 1, -1},
        {"two-player survival, follows 0", true, true, true, 0, -1},
        {"two-player survival, follows 1", true, true, true, 1, 1},
        {"two-player survival, other value keeps the direction", true, true, true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        test::FighterRig fighter{h};
        h.build([](Scene& s) { s.createObject("Corps d").transform().setPosition(Vec2{9, 2}); });
        fighter.game->TwoPlayerSurvival = c.twoPlayerSurvival;
        fighter.controller->AiMaster = true;
        fighter.controller->IsHuman = !c.creature;
        fighter.controller->PlayerOneOrTwo = c.red;
        fighter.controller->AiSuivrePlayer = c.follows;
        h.steps(1);
        EXPECT_NEAR(fighter.controller->direction.x, c.expectedX, 1e-4f);
    }
}

TEST(ComputerOpponentTest, WithNothingToChaseTheComputerStandsStill) {
    ComputerRig rig(9);
    // Switched off after the rig's first step, by which time the torso could already be chased, so
    // a target taken earlier has to be given up too.
    rig.h.scene().find("Corps")->setActive(false);
    rig.h.steps(1);
    EXPECT_EQ(rig.pd().direction, Vec2{});
}

TEST(ComputerOpponentTest, EitherDuelSeatCanBeTheComputerAtItsOwnLevel) {
    struct Case {
        bool red;
        bool computerB;
        bool computerR;
        int ownLevel;
        bool ai;
        int level;
    };
    // A seat's own level of 0 falls back to the shared AiLevel, here 4, and 40 is capped at 9. A
    // seat whose own flag is off is no computer and gets level 0, even with an own level of 6 and
    // the other seat's flag on.
    const Case cases[] = {
        {false, true, false, 0, true, 4}, {false, true, false, 8, true, 8}, {true, false, true, 2, true, 2},
        {true, true, false, 6, false, 0}, {false, false, true, 6, false, 0}, {true, false, true, 40, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.red << c.computerB << c.computerR << c.ownLevel);
        test::Harness h;
        test::FighterRig fighter{h};
        fighter.game->AiLevel = 4;
        fighter.game->ComputerB = c.computerB;
        fighter.game->ComputerR = c.computerR;
        (c.red ? fighter.game->AiLevelR : fighter.game->AiLevelB) = c.ownLevel;
        fighter.controller->PlayerOneOrTwo = c.red;
        h.steps(1);
        EXPECT_EQ(fighter.controller->AI, c.ai);
        EXPECT_EQ(fighter.controller->Level, c.level);
    }
}

}  // namespace
}  // namespace ka
