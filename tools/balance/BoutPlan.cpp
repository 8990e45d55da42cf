/*
 * Turns the options into the full list of bouts, cell by cell, without any random source, so the
 * same options give the same plan. Bouts come in pairs that differ only in which colour holds the
 * row weapon; the pair number picks both arena and seed.
 */
#include "balance/BoutPlan.h"

#include "balance/BalanceOptions.h"

namespace ka::balance {
namespace {

// SplitMix64's finaliser: neighbouring inputs give unrelated outputs.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

std::string PlannedBout::commandLine(double maxSeconds) const {
    auto n = [](auto v) { return std::to_string(v); };
    // The cap becomes a step count at 50 steps a second: 60 s gives 3000 steps.
    return "knockabout --headless --steps " + n(static_cast<long>(maxSeconds * 50)) + " --seed " + n(seed) +
           " --computer both --computer-levels " + n(levelB()) + "," + n(levelR()) +
           " --set HealthBar=true --set map=" + n(arena) + " --set weaponB=" + n(weaponB()) +
           " --set weaponR=" + n(weaponR()) + " --report -";
}

std::uint64_t BoutPlan::boutSeed(std::uint64_t runSeed, int row, int column, int pair) {
    std::uint64_t s = mix(runSeed);
    // Mixing after each part makes the order count, so row 1 against column 2 gets another seed
    // than row 2 against column 1.
    for (int part : {row, column, pair}) s = mix(s ^ static_cast<std::uint64_t>(part));
    return s;
}

std::vector<PlannedBout> BoutPlan::make(const BalanceOptions& options) {
    std::vector<PlannedBout> plan;
    std::size_t pairsPlanned = 0;
    for (int row : options.weapons) {
        for (int column : options.weapons) {
            if (options.sameWeaponOnly && row != column) continue;
            for (int k = 0; k < options.boutsPerCell; ++k) {
                // With 5 bouts a cell, k = 0..4 gives the pairs 0, 0, 1, 1, 2; the last bout has
                // no swapped partner.
                int pair = k / 2;
                PlannedBout bout;
                bout.index = static_cast<int>(plan.size());
                bout.rowWeapon = row;
                bout.columnWeapon = column;
                // Consecutive pairs walk through the arenas, so every cell sees a spread of them.
                bout.arena = options.arenas[(pairsPlanned + static_cast<std::size_t>(pair)) % options.arenas.size()];
                bout.swapped = k % 2 == 1;
                bout.seed = boutSeed(options.seed, row, column, pair);
                bout.rowLevel = options.rowLevel;
                bout.columnLevel = options.columnLevel;
                plan.push_back(bout);
            }
            // Rounded up to count an unfinished pair: 5 bouts use 3 pairs, so the next cell starts
            // three arenas further on.
            pairsPlanned += static_cast<std::size_t>((options.boutsPerCell + 1) / 2);
        }
    }
    return plan;
}

}  // namespace ka::balance
