/*
 * Turns the plan and its results, matched by index, into a Markdown summary and a CSV list. text()
 * groups the measured bouts by table row and tallies them, first for the one-player rows by red's
 * level, then for the computer pairs. Failed bouts are left out of those shares and medians,
 * whereas csv() lists them with their error. A timeout does count as a bout, but as a win for
 * nobody.
 */
#include "balance/GoalsTable.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace ka::balance {
namespace {

// A share in the making: counted out of bouts. One of three prints as "33.3 % (1/3)", and no bouts
// at all print as "-", which also avoids dividing by zero.
struct Tally {
    int bouts = 0;
    int counted = 0;
    std::string share() const {
        if (bouts == 0) return "-";
        char text[64];
        std::snprintf(text, sizeof text, "%.1f %% (%d/%d)", 100.0 * counted / bouts, counted, bouts);
        return text;
    }
};

// The bouts of one row that were measured.
std::vector<std::pair<const GoalBout*, const GoalResult*>> rowBouts(const std::vector<GoalBout>& plan,
                                                                    const std::vector<GoalResult>& results, int row) {
    // The pairs point into the caller's vectors, so they hold only while those stay alive and
    // unchanged.
    std::vector<std::pair<const GoalBout*, const GoalResult*>> list;
    for (std::size_t i = 0; i < plan.size() && i < results.size(); ++i) {
        if (plan[i].row == row && results[i].error.empty()) list.emplace_back(&plan[i], &results[i]);
    }
    return list;
}

// The red computer of a one-player row lost by a fall of its own making.
bool computerFellByItself(const GoalResult& r) { return r.blueWon && *r.blueWon && r.ownFall(); }

// Takes its own copy because it sorts. An even count averages the middle two: 10, 20, 40, 60 gives
// 30. An empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

std::string GoalsTable::text(const std::vector<GoalBout>& plan, const std::vector<GoalResult>& results) {
    const std::vector<GoalPlan::Row>& rows = GoalPlan::rows();
    const int levels[] = {1, 5, 9};
    Tally idleWins[3], attackerLosses[3], ownFalls[3];
    std::ostringstream out;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const GoalPlan::Row& row = rows[static_cast<std::size_t>(r)];
        if (row.opponent == GoalBout::Opponent::Computer) continue;
        // The position in levels doubles as the table column: level 5 gives 1. A level not listed
        // gives 3, past the tallies, and its row is skipped.
        int column = static_cast<int>(std::find(std::begin(levels), std::end(levels), row.levelR) - std::begin(levels));
        if (column >= 3) continue;
        for (auto [bout, result] : rowBouts(plan, results, r)) {
            bool blueWon = result->blueWon.value_or(false);
            // attackerLosses holds the bouts the computer wins, that is, those the attacker loses.
            // The test below needs a known winner, because an empty blueWon is a timeout and not a
            // win for red.
            Tally& wins = row.opponent == GoalBout::Opponent::IdleBlue ? idleWins[column] : attackerLosses[column];
            wins.bouts += 1;
            // Idle blue counts blue's wins; against the attacker the computer's.
            if (row.opponent == GoalBout::Opponent::IdleBlue ? blueWon : result->blueWon && !*result->blueWon) {
                wins.counted += 1;
            }
            // Idle and attacker rows of one level share this tally, so 20 measured bouts in each
            // give a share out of 40.
            ownFalls[column].bouts += 1;
            if (computerFellByItself(*result)) ownFalls[column].counted += 1;
        }
    }
    out << "| opponent of the computer (red) | level 1 | level 5 | level 9 | goal |\n|---|---|---|---|---|\n";
    auto line = [&](const char* name, const Tally* t, const char* goal) {
        out << "| " << name << " | " << t[0].share() << " | " << t[1].share() << " | " << t[2].share() << " | " << goal
            << " |\n";
    };
    line("idle blue (no input): blue's share of bouts won", idleWins, "<= 30 / 5 / 1 %");
    line("scripted attacker: the computer's share", attackerLosses, ">= 20 / 50 / 85 %");
    line("bouts the computer loses by a fall of its own making", ownFalls, "<= 3 / 2 / 1 %");

    out << "\n| computer against computer | bouts | median bout | bouts over 120 s | stronger side's share | own falls |\n"
           "|---|---|---|---|---|---|\n";
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const GoalPlan::Row& row = rows[static_cast<std::size_t>(r)];
        if (row.opponent != GoalBout::Opponent::Computer) continue;
        std::vector<double> seconds;
        Tally stronger, falls;
        int overCap = 0;
        for (auto [bout, result] : rowBouts(plan, results, r)) {
            seconds.push_back(result->seconds);
            // No winner means the bout ran into the time cap, so this counts timeouts; their
            // capped length is already in the median's list.
            if (!result->blueWon) ++overCap;
            falls.bouts += 1;
            if (result->ownFall()) falls.counted += 1;
            // Equal levels have no stronger side. Their tally stays at zero bouts, and the column
            // prints "-".
            if (bout->levelB == bout->levelR) continue;
            stronger.bouts += 1;
            // Read from the bout because the plan swaps levels on odd bouts. With blue at 1 and
            // red at 9 this is false, so a red win, blueWon false, matches and is counted.
            bool blueStronger = bout->levelB > bout->levelR;
            if (result->blueWon && *result->blueWon == blueStronger) stronger.counted += 1;
        }
        char text[256];
        // The strings from share() live until the end of this statement, which keeps their c_str()
        // valid for the call. A line over 255 characters would be cut and lose its newline, so row
        // names must stay short.
        std::snprintf(text, sizeof text, "| %s | %zu | %.1f s | %d | %s | %s |\n", row.name.c_str(), seconds.size(),
                      median(seconds), overCap, stronger.bouts ? stronger.share().c_str() : "-",
                      falls.share().c_str());
        out << text;
    }
    out << "\nGoals: level 5 against 5 and 9 against 9, median bout 8-40 s and no bout over 120 s; level 9 beats "
           "level 1 in at least 90 %.\nA bout over 120 s is a timeout (and counts 120 s in the median); an own fall is "
           "a fall with no hit from the opponent in its last 3 s.\n";
    return out.str();
}

std::string GoalsTable::csv(const std::vector<GoalBout>& plan, const std::vector<GoalResult>& results) {
    std::ostringstream out;
    out << "index,row,level_blue,level_red,weapon_blue,weapon_red,arena,seed,winner,how,seconds,"
           "loser_last_hit_seconds,blue_hits,red_hits,error\n";
    for (std::size_t i = 0; i < plan.size() && i < results.size(); ++i) {
        const GoalBout& b = plan[i];
        const GoalResult& r = results[i];
        // The index comes from the plan, since a bout whose worker died has a placeholder result
        // with index 0. The row name is quoted because it contains commas, and the fields must
        // keep the header's order.
        out << b.index << ",\"" << GoalPlan::rows()[static_cast<std::size_t>(b.row)].name << "\"," << b.levelB << ','
            << b.levelR << ',' << b.weaponB << ',' << b.weaponR << ',' << b.arena << ',' << b.seed << ','
            << (r.blueWon ? (*r.blueWon ? "blue" : "red") : "") << ',' << r.how << ',' << r.seconds << ','
            << (r.loserLastHitSeconds ? std::to_string(*r.loserLastHitSeconds) : "") << ',' << r.blueHits << ','
            << r.redHits << ",\"" << r.error << "\"\n";
    }
    return out.str();
}

}  // namespace ka::balance
