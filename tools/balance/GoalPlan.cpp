/*
 * Lays out the goals table's bouts from the options alone: make() goes through rows() and gives
 * each bout its levels, weapons, arena and seed by arithmetic on the row and bout numbers. The
 * same options therefore give the same plan. The weapon and arena lists must not be empty, because
 * their sizes are used as divisors.
 */
#include "balance/GoalPlan.h"

#include "balance/BalanceOptions.h"
#include "balance/BoutPlan.h"

namespace ka::balance {

const std::vector<GoalPlan::Row>& GoalPlan::rows() {
    using O = GoalBout::Opponent;
    // A row's position matters: bouts refer to it by index, and it also shifts red's weapon, the
    // arena and the seed. Inserting a row changes the bouts of those after it.
    static const std::vector<Row> table = {
        {"idle blue, level 1", O::IdleBlue, 0, 1},
        {"idle blue, level 5", O::IdleBlue, 0, 5},
        {"idle blue, level 9", O::IdleBlue, 0, 9},
        {"scripted attacker, level 1", O::ScriptedAttacker, 0, 1},
        {"scripted attacker, level 5", O::ScriptedAttacker, 0, 5},
        {"scripted attacker, level 9", O::ScriptedAttacker, 0, 9},
        {"computer 5 against 5", O::Computer, 5, 5},
        {"computer 9 against 9", O::Computer, 9, 9},
        {"computer 9 against 1", O::Computer, 9, 1},
    };
    return table;
}

std::string GoalBout::commandLine(double maxSeconds) const {
    auto n = [](auto v) { return std::to_string(v); };
    std::string who = opponent == Opponent::Computer
                          ? " --computer both --computer-levels " + n(levelB) + "," + n(levelR)
                          : " --set OnePlayer=true --set AiLevel=" + n(levelR);
    // Counts 50 steps to the second, so a cap of 120 s becomes --steps 6000; a fraction of a step
    // is dropped.
    return "knockabout --headless --scene GamePlay --steps " + n(static_cast<long>(maxSeconds * 50)) + " --seed " +
           n(seed) + who + " --set HealthBar=true --set map=" + n(arena) + " --set weaponB=" + n(weaponB) +
           " --set weaponR=" + n(weaponR) + " --report -";
}

std::vector<GoalBout> GoalPlan::make(const BalanceOptions& options) {
    std::vector<GoalBout> plan;
    const std::vector<int>& weapons = options.weapons;
    const std::size_t count = weapons.size();
    for (std::size_t r = 0; r < rows().size(); ++r) {
        const Row& row = rows()[r];
        for (int k = 0; k < options.boutsPerCell; ++k) {
            auto kk = static_cast<std::size_t>(k);
            GoalBout bout;
            bout.index = static_cast<int>(plan.size());
            bout.row = static_cast<int>(r);
            bout.opponent = row.opponent;
            bout.levelB = row.levelB;
            bout.levelR = row.levelR;
            // Blue walks the catalogue every bout, red every bout and once more each lap, so
            // that over count² bouts every pair meets.
            bout.weaponB = weapons[kk % count];
            // With 3 weapons in row 0, bouts 0 to 2 pair equal positions (0-0, 1-1, 2-2); from
            // bout 3, kk / count is 1 and the pairs become 0-1, 1-2, 2-0. Fewer than count² bouts
            // leave some pairs out.
            bout.weaponR = weapons[(kk + kk / count + r) % count];
            // The stronger computer takes either colour in turn.
            if (row.opponent == GoalBout::Opponent::Computer && row.levelB != row.levelR && k % 2 == 1) {
                // Only the levels change sides, so readers must take the stronger side from the
                // bout and not from its row.
                std::swap(bout.levelB, bout.levelR);
            }
            bout.arena = options.arenas[(kk + r) % options.arenas.size()];
            // Passing k itself as the pair gives every bout of a row different seed arguments,
            // with no sharing between two neighbours.
            bout.seed = BoutPlan::boutSeed(options.seed, 1000 + static_cast<int>(r), 0, k);
            plan.push_back(bout);
        }
    }
    return plan;
}

}  // namespace ka::balance
