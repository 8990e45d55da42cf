/*
 * Checks the sums behind the balance tables. Share turns wins and bouts into a rate with its
 * interval, while WinMatrix collects bout results by row and column weapon and answers with cells,
 * totals and one line per weapon against the others. The fixture adds bouts by hand, so each
 * expected figure can be worked out from the few calls above it.
 */
#include "balance/WinMatrix.h"

#include <gtest/gtest.h>
#include "balance/BoutPlan.h"

namespace ka::balance {
namespace {

using Outcome = BoutResult::Outcome;

TEST(WinMatrixTest, SharesCarryWilsonsNinetyFivePercentInterval) {
    struct Case {
        // Not a whole number, because a draw adds half a win.
        double wins;
        int bouts;
        double value, low, high;
    };
    // The interval never leaves 0 to 1 and is lopsided near the ends: ten wins of ten reach from
    // 0.7225 to 1. With the same rate it narrows as bouts are added, as five of ten against two
    // and a half of five shows.
    const Case cases[] = {
        {5, 10, 0.5, 0.2366, 0.7634},
        {10, 10, 1.0, 0.7225, 1.0},
        {0, 10, 0.0, 0.0, 0.2775},
        {90, 100, 0.9, 0.8256, 0.9448},
        {2.5, 5, 0.5, 0.1704, 0.8296},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wins << "/" << c.bouts);
        Share s = Share::of(c.wins, c.bouts);
        EXPECT_NEAR(s.value, c.value, 1e-4);
        EXPECT_NEAR(s.low, c.low, 1e-4);
        EXPECT_NEAR(s.high, c.high, 1e-4);
    }
    // No bouts must give a rate of 0 and not a division by zero.
    EXPECT_EQ(Share::of(0, 0).value, 0);
}

class WinMatrixBouts : public testing::Test {
protected:
    // The figures belong to the row weapon only and may be absent. A draw is entered as a timeout,
    // so it raises that count too.
    void add(int row, int column, Outcome outcome, double seconds, std::optional<WeaponFigures> rowFigures = {}) {
        PlannedBout b;
        b.rowWeapon = row;
        b.columnWeapon = column;
        BoutResult r;
        r.outcome = outcome;
        r.seconds = seconds;
        r.how = outcome == Outcome::Draw ? "timeout" : "knockout";
        r.row = rowFigures;
        matrix.add(b, r);
    }
    // The numbers have gaps, so a cell has to be found by weapon number and not by position.
    WinMatrix matrix{{3, 7, 9}};
};

TEST_F(WinMatrixBouts, CellsCountWinsAndTimeoutsAndADrawCountsHalf) {
    add(3, 7, Outcome::RowWon, 10);
    add(3, 7, Outcome::ColumnWon, 20);
    add(3, 7, Outcome::Draw, 120);
    add(3, 7, Outcome::RowWon, 30);
    const WinMatrix::Cell& c = matrix.cell(3, 7);
    EXPECT_EQ(c.bouts, 4);
    EXPECT_EQ(c.rowWins, 2);
    EXPECT_EQ(c.columnWins, 1);
    EXPECT_EQ(c.timeouts, 1);
    EXPECT_DOUBLE_EQ(*c.rowRate(), 2.5 / 4);
    // A cell without bouts has no rate at all, which is different from a rate of 0.
    EXPECT_FALSE(matrix.cell(7, 3).rowRate()) << "the other cell of the pair is its own";
    EXPECT_EQ(matrix.timeouts(), 1);
    // Sorted, the lengths are 10, 20, 30 and 120; with an even count the median is the mean of the
    // middle two, 25.
    EXPECT_DOUBLE_EQ(matrix.medianSeconds(), 25);
    EXPECT_DOUBLE_EQ(matrix.rowShare().value, 2.5 / 4);
}

TEST_F(WinMatrixBouts, AgainstTheFieldCountsBothSeatsLeavesMirrorBoutsOutAndAveragesTheReportFigures) {
    // Weapon 3 wins as row against 7, loses as column to 7 and wins as column against 9, so it has
    // two wins in three bouts. The mirror bout is left out of its line but still counts in the
    // total of four.
    add(3, 7, Outcome::RowWon, 10, WeaponFigures{2, 6, 0.5, 3});
    add(7, 3, Outcome::RowWon, 10);
    add(9, 3, Outcome::ColumnWon, 10, WeaponFigures{0, 1, 0.1, 1});
    add(3, 3, Outcome::RowWon, 10);
    std::vector<WinMatrix::WeaponLine> lines = matrix.againstTheField();
    ASSERT_EQ(lines.size(), 3u);
    const WinMatrix::WeaponLine& three = lines[0];
    EXPECT_EQ(three.weapon, 3);
    EXPECT_EQ(three.bouts, 3);
    EXPECT_EQ(three.wins, 2);
    EXPECT_NEAR(three.winRate.value, 2 / 3.0, 1e-9);
    EXPECT_EQ(three.measured, 1) << "only the bout where weapon 3 was the row had figures for it";
    // The average divides by the measured bouts and not by all three, so the single report's 6
    // comes through unchanged.
    EXPECT_DOUBLE_EQ(three.perBout.hitsLanded, 6);
    EXPECT_EQ(lines[1].bouts, 2);
    EXPECT_EQ(lines[1].wins, 1);
    EXPECT_EQ(lines[2].weapon, 9);
    EXPECT_EQ(lines[2].measured, 1);
    EXPECT_DOUBLE_EQ(lines[2].perBout.largestPush, 1);
    EXPECT_EQ(matrix.bouts(), 4);
}

}  // namespace
}  // namespace ka::balance
