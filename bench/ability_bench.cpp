// Heap allocations and cost of a GamePlay step while melee abilities fire: for each melee
// weapon, both fighters hold it on the flat arena, close in, and arm and release their weapon
// sticks over and over (the sword's and hammer's gauges refill in between), swinging at each
// other in between. Counted after the first round, which puts every effect object to use once
// (a collider's or emitter's first switching on may allocate its room once).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include "AllocationCounter.h"
#include "app/InputScript.h"
#include "app/InputScriptFeeder.h"
#include "content/GameScenes.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/Log.h"
#include "platform/SceneRegistry.h"
#include "state/GameManagerFields.h"
#include "weapons/WeaponCatalogue.h"

namespace {

using namespace ka;
using namespace ka::bench;

constexpr int kMelee[] = {1, 2, 9, 10, 14, 17, 18, 19, 24};
constexpr int kCloseInSteps = 110;
// One round: arm, release, swing; long enough for a sword's gauge to fill again.
constexpr int kRoundSteps = 240;
constexpr int kArmSteps = 20;
constexpr int kSwingEvery = 12;
constexpr int kRounds = 8;
constexpr int kMeasuredSteps = kRoundSteps * (kRounds - 1);

std::string abilityScript() {
    std::string text;
    auto line = [&](int step, const char* stick, const std::string& value) {
        text += std::to_string(step) + " " + stick + " " + value + "\n";
    };
    line(0, "blue-move", "0.25 0");
    line(0, "red-move", "-0.25 0");
    line(kCloseInSteps, "blue-move", "up");
    line(kCloseInSteps, "red-move", "up");
    for (int round = 0; round < kRounds; ++round) {
        int armed = kCloseInSteps + round * kRoundSteps;
        line(armed, "blue-weapon", "0.24 0.05");
        line(armed, "red-weapon", "-0.24 0.05");
        line(armed + kArmSteps, "blue-weapon", "up");
        line(armed + kArmSteps, "red-weapon", "up");
        bool forward = false;
        for (int step = armed + kArmSteps + 5; step < armed + kRoundSteps - kSwingEvery; step += kSwingEvery) {
            line(step, "blue-weapon", forward ? "0.24 0.05" : "-0.24 0.05");
            line(step, "red-weapon", forward ? "-0.24 0.05" : "0.24 0.05");
            forward = !forward;
        }
        line(armed + kRoundSteps - kSwingEvery, "blue-weapon", "0 0");
        line(armed + kRoundSteps - kSwingEvery, "red-weapon", "0 0");
    }
    return text;
}

struct AbilityFight {
    SceneRegistry scenes;
    GameFieldRegistry fields;
    Engine engine;
    std::string error;
    InputScript script;
    InputScriptFeeder feeder;

    static EngineOptions options(SceneRegistry& scenes) {
        Log::setEcho(false);
        registerGameScenes(scenes);
        EngineOptions o;
        o.scenes = &scenes;
        o.dataDir = std::filesystem::temp_directory_path() / "knockabout-ability-bench";
        return o;
    }
    explicit AbilityFight(int weapon)
        : engine(options(scenes)), script(InputScript::parse(abilityScript(), "abilities", error)), feeder(script) {
        GameManagerFields::registerAll(fields);
        fields.set(engine, "map", "14");
        fields.set(engine, "weaponB", std::to_string(weapon));
        fields.set(engine, "weaponR", std::to_string(weapon));
        engine.loadSceneNow("GamePlay");
        engine.setFrontEnd(&feeder);
    }
    ~AbilityFight() { engine.setFrontEnd(nullptr); }
};

std::vector<std::pair<int, double>> gMeasured;

void BM_AbilitiesFiring(benchmark::State& state) {
    const int weapon = static_cast<int>(state.range(0));
    AbilityFight fight(weapon);
    if (!fight.error.empty()) {
        state.SkipWithError(fight.error.c_str());
        return;
    }
    fight.engine.runSteps(kCloseInSteps + kRoundSteps);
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
