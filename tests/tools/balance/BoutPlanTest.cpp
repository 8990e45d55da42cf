/*
 * Checks the list of bouts that is fixed before anything is played. The options give the weapons,
 * arenas and levels; make turns them into cells of row and column weapon and pairs up the bouts
 * inside each cell. Further cases check that the plan can be repeated, that a bout can be written
 * as a command line, and that it can be cut down to mirror pairs.
 */
#include "balance/BoutPlan.h"

#include <gtest/gtest.h>
#include <set>
#include "balance/BalanceOptions.h"

namespace ka::balance {
namespace {

BalanceOptions options(std::vector<int> weapons, int bouts) {
    BalanceOptions o;
    o.weapons = std::move(weapons);
    // Three arenas against three pairs in a cell of five bouts, so the walk through them starts
    // again at the next cell.
    o.arenas = {3, 14, 20};
    o.boutsPerCell = bouts;
    // The two levels differ so that a swap of colours shows in levelB and levelR.
    o.rowLevel = 9;
    o.columnLevel = 1;
    o.seed = 5;
    return o;
}

TEST(BoutPlanTest, EveryCellGetsItsBoutsAndEveryOtherBoutSwapsColoursOnTheSameSeedAndArena) {
    std::vector<PlannedBout> plan = BoutPlan::make(options({2, 8}, 5));
    ASSERT_EQ(plan.size(), 4u * 5);
    std::set<std::uint64_t> seeds;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const PlannedBout& b = plan[i];
        EXPECT_EQ(b.index, static_cast<int>(i));
        // The place of the bout inside its cell of five; odd places repeat the bout before them
        // with the colours exchanged.
        int k = static_cast<int>(i) % 5;
        EXPECT_EQ(b.swapped, k % 2 == 1);
        if (k % 2 == 1) {
            EXPECT_EQ(b.seed, plan[i - 1].seed);
            EXPECT_EQ(b.arena, plan[i - 1].arena);
            EXPECT_EQ(b.rowWeapon, plan[i - 1].rowWeapon);
        }
        seeds.insert(b.seed);
        // The weapons and the levels follow the colours.
        EXPECT_EQ(b.weaponB(), b.swapped ? b.columnWeapon : b.rowWeapon);
        EXPECT_EQ(b.weaponR(), b.swapped ? b.rowWeapon : b.columnWeapon);
        EXPECT_EQ(b.levelB(), b.swapped ? 1 : 9);
        EXPECT_EQ(b.levelR(), b.swapped ? 9 : 1);
    }
    // Five bouts make the pairs 0-1 and 2-3 and a single 4, so each of the four cells uses three
    // seeds.
    EXPECT_EQ(seeds.size(), 4u * 3) << "three pairs a cell, each its own seed";
    EXPECT_EQ((std::vector<int>{plan[0].arena, plan[2].arena, plan[4].arena, plan[5].arena}),
              (std::vector<int>{3, 14, 20, 3})) << "the pairs walk through the arenas across cells";
    // Bout 5 opens the second cell: the column weapon changes first while the row weapon stays.
    EXPECT_EQ(plan[5].rowWeapon, 2);
    EXPECT_EQ(plan[5].columnWeapon, 8);
}

TEST(BoutPlanTest, ThePlanDependsOnTheOptionsAloneAndTheSeedChangesEveryBout) {
    std::vector<PlannedBout> a = BoutPlan::make(options({1, 2, 3}, 2));
    std::vector<PlannedBout> b = BoutPlan::make(options({1, 2, 3}, 2));
    BalanceOptions reseeded = options({1, 2, 3}, 2);
    reseeded.seed = 6;
    std::vector<PlannedBout> c = BoutPlan::make(reseeded);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].seed, b[i].seed);
        // Moving the base seed by one, from 5 to 6, must change each bout's seed and not just the
        // first.
        EXPECT_NE(a[i].seed, c[i].seed);
    }
}

TEST(BoutPlanTest, ABoutsCommandLinePlaysItAgainWithItsColoursSeedAndCap) {
    PlannedBout b;
    b.rowWeapon = 16;
    b.columnWeapon = 3;
    b.arena = 2;
    b.swapped = true;
    b.seed = 42;
    b.rowLevel = 9;
    b.columnLevel = 1;
    // The cap of 120 seconds becomes 6000 steps, 50 to the second. The bout is swapped, so blue
    // carries the column's weapon 3 at level 1 and red the row's weapon 16 at level 9, which is
    // why the levels read 1,9.
    EXPECT_EQ(b.commandLine(120),
              "knockabout --headless --steps 6000 --seed 42 --computer both --computer-levels 1,9 --set HealthBar=true "
              "--set map=2 --set weaponB=3 --set weaponR=16 --report -");
}

TEST(BoutPlanTest, SameWeaponOnlyKeepsTheDiagonal) {
    BalanceOptions o = options({4, 9, 12}, 3);
    o.sameWeaponOnly = true;
    std::vector<PlannedBout> plan = BoutPlan::make(o);
    // Three weapons leave three mirror cells of three bouts each, out of nine cells.
    ASSERT_EQ(plan.size(), 9u);
    for (const PlannedBout& b : plan) EXPECT_EQ(b.rowWeapon, b.columnWeapon);
}

}  // namespace
}  // namespace ka::balance
