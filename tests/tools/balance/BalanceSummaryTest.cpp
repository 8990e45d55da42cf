/*
 * Checks the text page that sums up a run. A matrix is filled by hand with eight bouts between two
 * of its three weapons, the page is made from it, and the test looks for the totals and for the
 * weapons listed above and below the band.
 */
#include "balance/BalanceSummary.h"

#include <gtest/gtest.h>
#include "balance/BalanceOptions.h"
#include "balance/BoutPlan.h"
#include "balance/WinMatrix.h"

namespace ka::balance {
namespace {

// Sword (1) beats Hammer (2) in all of eight bouts; Gun (4) meets neither.
TEST(BalanceSummaryTest, NamesTheWeaponsOutsideTheBandTheMedianAndTheTimeouts) {
    WinMatrix matrix({1, 2, 4});
    // The row takes seven bouts and the last is a draw by timeout, so its share is 7.5 of 8, or
    // 93.75 %, and the column's is 6.25 %. The lengths are 10 to 16 seconds and 120, which puts
    // the median between 13 and 14.
    for (int i = 0; i < 8; ++i) {
        PlannedBout b;
        b.rowWeapon = 1;
        b.columnWeapon = 2;
        BoutResult r;
        r.outcome = i == 7 ? BoutResult::Outcome::Draw : BoutResult::Outcome::RowWon;
        r.how = i == 7 ? "timeout" : "knockout";
        r.seconds = i == 7 ? 120 : 10 + i;
        r.row = WeaponFigures{3, 5, 0.4, 2};
        matrix.add(b, r);
    }
    BalanceOptions options;
    options.weapons = {1, 2, 4};
    // The 65 is the running time in seconds, printed as 1:05, and has nothing to do with the 65 %
    // edge of the band.
    std::string page = BalanceSummary::text(options, matrix, 65, 4);
    // From a heading to the blank line or the next heading.
    auto section = [&](const std::string& heading, const std::string& next) {
        std::size_t from = page.find(heading);
        EXPECT_NE(from, std::string::npos) << heading;
        // If the closing text isn't found, the count is larger than what is left and substr simply
        // takes the page to its end.
        return page.substr(from, page.find(next, from) - from);
    };
    EXPECT_NE(page.find("8 bouts in 1:05 on 4 workers"), std::string::npos) << page;
    EXPECT_NE(page.find("Median bout: 13.5 s"), std::string::npos) << page;
    EXPECT_NE(page.find("Timeouts: 1 (12.5 %)"), std::string::npos) << page;
    std::string above = section("Above 65 %", "Below");
    EXPECT_NE(above.find("Sword"), std::string::npos) << above;
    EXPECT_NE(above.find("3.0 releases,   5.0 hits a bout"), std::string::npos) << above;
    std::string below = section("Below 35 %", "\n\n");
    EXPECT_NE(below.find("Hammer"), std::string::npos) << below;
    EXPECT_EQ(page.find("Gun"), std::string::npos) << "a weapon without bouts has no rate";
}

}  // namespace
}  // namespace ka::balance
