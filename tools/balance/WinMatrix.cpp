/*
 * Gathers bout results into three tallies at once: per cell, per weapon against the field, and
 * over the whole run. add feeds them all, and the queries derive rates, averages and the median
 * from them on demand. A draw counts as half a win in every rate.
 */
#include "balance/WinMatrix.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include "balance/BoutPlan.h"

namespace ka::balance {
namespace {

constexpr double kZ95 = 1.959963984540054;

}  // namespace

// Wilson's score interval, which stays sensible for few trials and for rates near 0 or 1. 8 of 10
// gives 0.8 with bounds of about 0.49 and 0.94. Successes may be fractional because of the half
// wins; no trials give a default Share.
Share Share::of(double successes, int trials) {
    if (trials <= 0) return {};
    double n = trials;
    double p = successes / n;
    double z2 = kZ95 * kZ95;
    double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::optional<double> WinMatrix::Cell::rowRate() const {
    if (bouts == 0) return std::nullopt;
    return (rowWins + 0.5 * timeouts) / bouts;
}

WinMatrix::WinMatrix(std::vector<int> weapons) : weapons_(std::move(weapons)) {}

// Expects a measured bout: result.error is not looked at, and a timeout is recognised by the Draw
// outcome, not by the text in how.
void WinMatrix::add(const PlannedBout& bout, const BoutResult& result) {
    Cell& c = cells_[{bout.rowWeapon, bout.columnWeapon}];
    ++c.bouts;
    bool timeout = result.outcome == BoutResult::Outcome::Draw;
    c.rowWins += result.outcome == BoutResult::Outcome::RowWon;
    c.columnWins += result.outcome == BoutResult::Outcome::ColumnWon;
    c.timeouts += timeout;
    timeouts_ += timeout;
    rowWins_ += result.outcome == BoutResult::Outcome::RowWon;
    seconds_.push_back(result.seconds);
    // A weapon against itself would add a win and a loss to the same tally and pull its rate
    // towards 50 %, so such bouts count only in the cell and the run's totals.
    if (bout.rowWeapon == bout.columnWeapon) return;
    tally(bout.rowWeapon, result.outcome == BoutResult::Outcome::RowWon, timeout, result.row);
    tally(bout.columnWeapon, result.outcome == BoutResult::Outcome::ColumnWon, timeout, result.column);
}

void WinMatrix::tally(int weapon, bool won, bool timeout, const std::optional<WeaponFigures>& figures) {
    Tally& t = field_[weapon];
    ++t.bouts;
    t.wins += won;
    t.timeouts += timeout;
    if (!figures) return;
    // Counted apart from bouts, since figures can be missing; the averages divide by this number.
    ++t.measured;
    t.sums.abilitiesReleased += figures->abilitiesReleased;
    t.sums.hitsLanded += figures->hitsLanded;
    t.sums.healthTaken += figures->healthTaken;
    t.largestPush = std::max(t.largestPush, figures->largestPush);
}

const WinMatrix::Cell& WinMatrix::cell(int row, int column) const {
    // Static, so that the returned reference stays valid for a pair that was not played.
    static const Cell kEmpty;
    auto it = cells_.find({row, column});
    return it == cells_.end() ? kEmpty : it->second;
}

std::vector<WinMatrix::WeaponLine> WinMatrix::againstTheField() const {
    std::vector<WeaponLine> lines;
    for (int weapon : weapons_) {
        WeaponLine line;
        line.weapon = weapon;
        if (auto it = field_.find(weapon); it != field_.end()) {
            const Tally& t = it->second;
            line.bouts = t.bouts;
            line.wins = t.wins;
            line.timeouts = t.timeouts;
            line.winRate = Share::of(t.wins + 0.5 * t.timeouts, t.bouts);
            line.measured = t.measured;
            if (t.measured > 0) {
                double m = t.measured;
                // The first three figures are means over the measured bouts, but the push is the
                // largest seen in any of them.
                line.perBout = {t.sums.abilitiesReleased / m, t.sums.hitsLanded / m, t.sums.healthTaken / m,
                                t.largestPush};
            }
        }
        // A weapon without field bouts still gets its line, keeping the order and number of
        // weapons_.
        lines.push_back(line);
    }
    return lines;
}

Share WinMatrix::rowShare() const { return Share::of(rowWins_ + 0.5 * timeouts_, bouts()); }

double WinMatrix::medianSeconds() const {
    if (seconds_.empty()) return 0;
    // Sorts a copy, as the method is const. An even count averages the middle two: 10, 20, 40 and
    // 50 give 30.
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

}  // namespace ka::balance
