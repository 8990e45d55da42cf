// Heap allocations and cost of a GamePlay step while melee abilities fire: for each melee
// weapon, both fighters hold it on the flat arena, close in, and arm and release their weapon
// sticks over and over (the sword's and hammer's gauges refill in between), swinging at each
// other in between. Counted after the first round, which puts every effect object to use once
// (a collider's or emitter's first switching on may allocate its room once).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>
#include "AbilityRounds.h"
#include "AllocationCounter.h"
#include "ScriptedFight.h"
#include "weapons/WeaponCatalogue.h"

namespace {

using namespace ka;
using namespace ka::bench;

constexpr int kMelee[] = {1, 2, 9, 10, 14, 17, 18, 19, 24};
constexpr int kRounds = 8;
constexpr int kMeasuredSteps = kAbilityRoundSteps * (kRounds - 1);

std::vector<std::pair<int, double>> gMeasured;

void BM_AbilitiesFiring(benchmark::State& state) {
    const int weapon = static_cast<int>(state.range(0));
    ScriptedFight fight(abilityRoundsScript(kRounds), "abilities", "14", weapon, weapon);
    if (!fight.error.empty()) {
        state.SkipWithError(fight.error.c_str());
        return;
    }
    fight.engine.runSteps(kAbilityCloseInSteps + kAbilityRoundSteps);
    long before = allocationCount();
    for (auto _ : state) fight.engine.runSteps(1);
    double perStep = static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocations_per_step"] = perStep;
    state.SetLabel(std::string(WeaponCatalogue::find(weapon)->displayName));
    gMeasured.emplace_back(weapon, perStep);
}
BENCHMARK(BM_AbilitiesFiring)->Apply([](benchmark::internal::Benchmark* b) {
    for (int w : kMelee) b->Arg(w);
})->Iterations(kMeasuredSteps);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto [weapon, perStep] : gMeasured) {
        std::string name(WeaponCatalogue::find(weapon)->displayName);
        std::printf("heap allocations per step, %s firing: %.3f\n", name.c_str(), perStep);
    }
    return 0;
}
