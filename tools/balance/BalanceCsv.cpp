/*
 * Writes a run's results as three comma-separated tables, each by a function that opens its file,
 * streams a header and rows, and closes it. Errors are not checked along the way: a failed open or
 * write leaves the stream failed, and closeWell reports that at the end. Bouts that failed and
 * cells or weapons without bouts get no row, so a table can be shorter than the plan.
 */
#include "balance/BalanceCsv.h"

#include <cstdio>
#include <fstream>
#include "balance/BoutPlan.h"
#include "balance/BoutResult.h"
#include "balance/WinMatrix.h"
#include "weapons/WeaponCatalogue.h"

namespace ka::balance {
namespace {

// Rounds to a set number of decimals, so 0.5 with 4 gives "0.5000". The decimal mark follows the C
// locale, a dot unless setlocale changes it.
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

const char* outcomeName(const BoutResult& r) {
    switch (r.outcome) {
        case BoutResult::Outcome::RowWon: return "row";
        case BoutResult::Outcome::ColumnWon: return "column";
        case BoutResult::Outcome::Draw: return "draw";
    }
    return "";
}

bool closeWell(std::ofstream& out) {
    // Closing flushes what is still buffered, so a full disk may show up only here; the state has
    // to be read afterwards.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

std::string BalanceCsv::weaponName(int index) {
    const WeaponEntry* entry = WeaponCatalogue::find(index);
    std::string name = entry ? std::string(entry->displayName) : "weapon " + std::to_string(index);
    // Fields are written without quotes, so a comma or line break inside a name would shift the
    // columns. Each such character becomes one space.
    for (char& c : name) {
        if (c == ',' || c == '"' || c == '\n') c = ' ';
    }
    return name;
}

bool BalanceCsv::writeBouts(const std::filesystem::path& file, const std::vector<PlannedBout>& plan,
                            const std::vector<BoutResult>& results) {
    std::ofstream out(file);
    out << "bout,row_weapon,column_weapon,arena,row_side,seed,level_blue,level_red,winner,how,seconds\n";
    // Plan and results are matched by position: results[i] must belong to plan[i].
    for (std::size_t i = 0; i < plan.size() && i < results.size(); ++i) {
        const PlannedBout& b = plan[i];
        const BoutResult& r = results[i];
        if (!r.error.empty()) continue;
        out << b.index << ',' << b.rowWeapon << ',' << b.columnWeapon << ',' << b.arena << ','
            << (b.swapped ? "red" : "blue") << ',' << b.seed << ',' << b.levelB() << ',' << b.levelR() << ','
            << outcomeName(r) << ',' << r.how << ',' << fixed(r.seconds, 2) << '\n';
    }
    return closeWell(out);
}

bool BalanceCsv::writeMatrix(const std::filesystem::path& file, const WinMatrix& matrix) {
    std::ofstream out(file);
    out << "row_weapon,row_name,column_weapon,column_name,bouts,row_wins,column_wins,timeouts,row_win_rate\n";
    for (int row : matrix.weapons()) {
        for (int column : matrix.weapons()) {
            const WinMatrix::Cell& c = matrix.cell(row, column);
            // A cell without bouts has no rate, so it is skipped before rowRate() is dereferenced.
            if (c.bouts == 0) continue;
            out << row << ',' << weaponName(row) << ',' << column << ',' << weaponName(column) << ',' << c.bouts << ','
                << c.rowWins << ',' << c.columnWins << ',' << c.timeouts << ',' << fixed(*c.rowRate(), 4) << '\n';
        }
    }
    return closeWell(out);
}

bool BalanceCsv::writeWeapons(const std::filesystem::path& file, const WinMatrix& matrix) {
    std::ofstream out(file);
    out << "weapon,name,bouts,wins,timeouts,win_rate,low_95,high_95,measured_bouts,abilities_per_bout,"
           "hits_per_bout,health_taken_per_bout,largest_push\n";
    for (const WinMatrix::WeaponLine& w : matrix.againstTheField()) {
        if (w.bouts == 0) continue;
        out << w.weapon << ',' << weaponName(w.weapon) << ',' << w.bouts << ',' << w.wins << ',' << w.timeouts << ','
            << fixed(w.winRate.value, 4) << ',' << fixed(w.winRate.low, 4) << ',' << fixed(w.winRate.high, 4) << ','
            << w.measured;
        if (w.measured > 0) {
            out << ',' << fixed(w.perBout.abilitiesReleased, 3) << ',' << fixed(w.perBout.hitsLanded, 3) << ','
                << fixed(w.perBout.healthTaken, 4) << ',' << fixed(w.perBout.largestPush, 3);
        } else {
            // Four commas give four empty fields, keeping the row at the header's 13 columns
            // without passing off a zero as a measurement.
            out << ",,,,";
        }
        out << '\n';
    }
    return closeWell(out);
}

}  // namespace ka::balance
