/*
 * Builds the plain text page that closes a balance run from the options, the filled matrix and the
 * wall time. The text grows piece by piece; then the per-weapon lines are taken from the matrix,
 * stripped of unplayed weapons and sorted once. The two lists of outliers and the full table share
 * that order and the same line layout.
 */
#include "balance/BalanceSummary.h"

#include <algorithm>
#include <cstdio>
#include "balance/BalanceCsv.h"
#include "balance/BalanceOptions.h"
#include "balance/ProgressBar.h"
#include "balance/WinMatrix.h"

namespace ka::balance {
namespace {

// snprintf cuts what does not fit, so one piece holds at most 255 characters. The values travel as
// C varargs: their types must match the pattern, and a std::string has to go in as c_str().
std::string format(const char* pattern, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

std::string weaponLine(const WinMatrix::WeaponLine& w) {
    std::string line = format("  %-17s %5.1f %%  (95 %%: %4.1f-%4.1f %%, %d bouts)", BalanceCsv::weaponName(w.weapon).c_str(),
                              100 * w.winRate.value, 100 * w.winRate.low, 100 * w.winRate.high, w.bouts);
    // What the report's weapons section saw it do, when the run had one.
    if (w.measured > 0) {
        // These are averages over the measured bouts, which can be fewer than the w.bouts printed
        // before them.
        line += format("  %5.1f releases, %5.1f hits a bout", w.perBout.abilitiesReleased, w.perBout.hitsLanded);
    }
    return line + "\n";
}

}  // namespace

std::string BalanceSummary::text(const BalanceOptions& o, const WinMatrix& matrix, double wallSeconds, int jobs) {
    std::string page = "Knockabout weapon balance\n\n";
    page += format("%zu weapons%s, %d bouts a cell, levels %d (row) against %d (column), seed %llu\n",
                   o.weapons.size(), o.sameWeaponOnly ? " each against itself" : " against each other",
                   o.boutsPerCell, o.rowLevel, o.columnLevel, static_cast<unsigned long long>(o.seed));
    page += format("%zu arenas, a bout is a draw after %.0f s of game time; colours swap every other bout\n",
                   o.arenas.size(), o.maxSeconds);
    page += format("%d bouts in %s on %d workers (%.1f bouts a second)\n\n", matrix.bouts(),
                   ProgressBar::clock(wallSeconds).c_str(), jobs, wallSeconds > 0 ? matrix.bouts() / wallSeconds : 0.0);
    page += format("Median bout: %.1f s\n", matrix.medianSeconds());
    page += format("Timeouts: %d (%.1f %%)\n", matrix.timeouts(),
                   matrix.bouts() > 0 ? 100.0 * matrix.timeouts() / matrix.bouts() : 0.0);
    Share row = matrix.rowShare();
    page += format("The row weapon's fighter (level %d) wins %.1f %% of all bouts (95 %%: %.1f-%.1f %%)\n\n",
                   o.rowLevel, 100 * row.value, 100 * row.low, 100 * row.high);

    std::vector<WinMatrix::WeaponLine> lines = matrix.againstTheField();
    // Bouts of a weapon against itself do not reach the field tallies, so a same-weapon run leaves
    // no lines and the page ends early.
    std::erase_if(lines, [](const WinMatrix::WeaponLine& w) { return w.bouts == 0; });
    if (lines.empty()) return page + "No bout between two different weapons: no win rates against the field.\n";
    std::sort(lines.begin(), lines.end(),
              [](const auto& a, const auto& b) { return a.winRate.value > b.winRate.value; });
    std::string strong, weak;
    // Both bounds are strict: a rate of exactly 0.65 or 0.35 lands in neither list. The lines are
    // already sorted, so the weakest weapon comes last in its list.
    for (const WinMatrix::WeaponLine& w : lines) {
        if (w.winRate.value > kHighBand) strong += weaponLine(w);
        if (w.winRate.value < kLowBand) weak += weaponLine(w);
    }
    page += format("Above %.0f %% against the field:\n", 100 * kHighBand) + (strong.empty() ? "  none\n" : strong);
    page += format("Below %.0f %% against the field:\n", 100 * kLowBand) + (weak.empty() ? "  none\n" : weak);
    page += "\nEvery weapon against the field, strongest first:\n";
    for (const WinMatrix::WeaponLine& w : lines) page += weaponLine(w);
    return page;
}

}  // namespace ka::balance
