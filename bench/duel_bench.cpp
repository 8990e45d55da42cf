// Cost of one step of a full duel: the GamePlay scene on a flat arena with both fighters, their
// weapons, the arena and every behaviour, the sticks played as touches by a script in which the
// fighters close in, swing their weapon sticks and back off again. Beside it, the raw Box2D
// baseline of two bare rag dolls; prints both per-step costs, their ratio and the heap
// allocations of a steady duel step. BM_BoutReload is the next bout's load and first step.
// BM_DuelFiring is a duel of two launchers, both weapon sticks held out at the other fighter for
// sustained fire and let go now and then for the ability.
//   duel_bench --steps_only=raw|duel|firing   warm up, then run the measured steps inside
//                                       measuredSteps() and nothing else (for callgrind's
//                                       --toggle-collect); firing is the gun against the bazooka
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include "AllocationCounter.h"
#include "RawRagdollWorld.h"
#include "ScriptedFight.h"
#include "app/InputScript.h"
#include "app/InputScriptFeeder.h"
#include "content/GameScenes.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "state/GameManagerFields.h"

// Outside any namespace, so that callgrind's --toggle-collect=measuredSteps* finds it.
[[gnu::noinline]] void measuredSteps(const std::function<void()>& step, int steps) {
    for (int i = 0; i < steps; ++i) step();
}

namespace {

using namespace ka;
using namespace ka::bench;

// A minute of fight, the same number of steps for both worlds.
constexpr int kMeasuredSteps = 3000;
// A flat arena with nothing between the fighters.
constexpr const char* kArena = "14";

// One round of the script: close in, swing the weapon sticks back and forth, step back.
constexpr int kRoundSteps = 120;
constexpr int kCloseInSteps = 20;
constexpr int kSwingSteps = 12;
constexpr int kSwingUntil = 90;
constexpr int kBackOffSteps = 8;

std::string duelScript(int steps) {
    std::string text;
    auto line = [&](int step, const char* stick, const char* value) {
        text += std::to_string(step) + " " + stick + " " + value + "\n";
    };
    for (int round = 0; round < steps; round += kRoundSteps) {
        line(round, "blue-move", "0.25 0");
        line(round, "red-move", "-0.25 0");
        line(round + kCloseInSteps, "blue-move", "up");
        line(round + kCloseInSteps, "red-move", "up");
        bool forward = true;
        for (int swing = round + kCloseInSteps; swing < round + kSwingUntil; swing += kSwingSteps) {
            line(swing, "blue-weapon", forward ? "0.24 0.05" : "-0.24 0.05");
            line(swing, "red-weapon", forward ? "-0.24 0.05" : "0.24 0.05");
            forward = !forward;
        }
        line(round + kSwingUntil, "blue-weapon", "up");
        line(round + kSwingUntil, "red-weapon", "up");
        line(round + kSwingUntil, "blue-move", "-0.25 0");
        line(round + kSwingUntil, "red-move", "0.25 0");
        line(round + kSwingUntil + kBackOffSteps, "blue-move", "up");
        line(round + kSwingUntil + kBackOffSteps, "red-move", "up");
    }
    return text;
}

// Both fighters stand and fire at each other; every so often both sticks are let go for a step,
// which releases the abilities.
constexpr int kVolleySteps = 230;
// Long enough for every projectile and effect of both pools to have flown once: a pooled object's
// first launch sets up its body, fixtures and particles, which later launches reuse.
constexpr int kFiringWarmUpSteps = 700;
std::string firingScript(int steps) {
    std::string text;
    for (int volley = 0; volley < steps; volley += kVolleySteps) {
        text += std::to_string(volley) + " blue-weapon 0.24 0.03\n";
        text += std::to_string(volley) + " red-weapon -0.24 0.03\n";
        text += std::to_string(volley + kVolleySteps - 1) + " blue-weapon up\n";
        text += std::to_string(volley + kVolleySteps - 1) + " red-weapon up\n";
    }
    return text;
}

double gRawNanoseconds = 0, gDuelNanoseconds = 0, gDuelAllocations = -1;
double gFiringAllocations = -1;

template <class StepFn>
void measure(benchmark::State& state, StepFn step, double& nanoseconds, int warmUpSteps = kWarmUpSteps) {
    for (int i = 0; i < warmUpSteps; ++i) step();
    long allocationsBefore = allocationCount();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    auto elapsed = std::chrono::steady_clock::now() - start;
    auto steps = static_cast<double>(state.iterations());
    nanoseconds = std::chrono::duration<double, std::nano>(elapsed).count() / steps;
    state.counters["allocations_per_step"] = static_cast<double>(allocationCount() - allocationsBefore) / steps;
}

void countWorld(benchmark::State& state, const b2World& world) {
    state.counters["bodies"] = world.GetBodyCount();
    state.counters["joints"] = world.GetJointCount();
}

void BM_RawBox2d(benchmark::State& state) {
    RawWorld raw;
    measure(state, [&] { raw.step(); }, gRawNanoseconds);
    countWorld(state, raw.world);
}
BENCHMARK(BM_RawBox2d)->Iterations(kMeasuredSteps);

// The GamePlay scene on the flat arena, its sticks played by the duel script; with two
// launchers (catalogue indices), by the firing script.
struct Duel : ScriptedFight {
    explicit Duel(int weaponB = 0, int weaponR = 0)
        : ScriptedFight(weaponB > 0 ? firingScript(kFiringWarmUpSteps + kMeasuredSteps)
                                    : duelScript(kWarmUpSteps + kMeasuredSteps),
                        "duel", kArena, weaponB, weaponR) {}
};

void BM_Duel(benchmark::State& state) {
    Duel duel;
    if (!duel.error.empty()) {
        state.SkipWithError(duel.error.c_str());
        return;
    }
    measure(state, [&] { duel.engine.runSteps(1); }, gDuelNanoseconds);
    gDuelAllocations = state.counters["allocations_per_step"];
    countWorld(state, duel.engine.physics().world().box2d);
    state.counters["objects"] = static_cast<double>(duel.engine.scene().objectCount());
}
BENCHMARK(BM_Duel)->Iterations(kMeasuredSteps);

// Launchers by catalogue index: gun 4, bow 7, sniper 21, bazooka 26.
constexpr int kGun = 4, kBow = 7, kSniper = 21, kBazooka = 26;

void BM_DuelFiring(benchmark::State& state) {
    Duel duel(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!duel.error.empty()) {
        state.SkipWithError(duel.error.c_str());
        return;
    }
    double nanoseconds = 0;
    measure(state, [&] { duel.engine.runSteps(1); }, nanoseconds, kFiringWarmUpSteps);
    if (gRawNanoseconds > 0) state.counters["ratio_to_raw"] = nanoseconds / gRawNanoseconds;
    gFiringAllocations = std::max(gFiringAllocations, state.counters["allocations_per_step"].value);
    countWorld(state, duel.engine.physics().world().box2d);
}
BENCHMARK(BM_DuelFiring)
    ->Iterations(kMeasuredSteps)
    ->Args({kGun, kBazooka})
    ->Args({kBow, kSniper})
    ->Args({kGun, kGun})
    ->ArgNames({"blue", "red"});

// The next bout: the fight scene loaded again over a running one, up to its first step.
void BM_BoutReload(benchmark::State& state) {
    Duel duel;
    duel.engine.runSteps(kWarmUpSteps);
    for (auto _ : state) {
        duel.engine.loadSceneNow("GamePlay");
        duel.engine.runSteps(1);
    }
}
BENCHMARK(BM_BoutReload)->Unit(benchmark::kMillisecond);

int stepsOnly(const char* which) {
    bool raw = std::strcmp(which, "raw") == 0;
    bool firing = std::strcmp(which, "firing") == 0;
    if (!raw && !firing && std::strcmp(which, "duel") != 0) return 2;
    RawWorld rawWorld;
    Duel duel(firing ? kGun : 0, firing ? kBazooka : 0);
    std::function<void()> step = [&] {
        if (raw) rawWorld.step();
        else duel.engine.runSteps(1);
    };
    for (int i = 0; i < (firing ? kFiringWarmUpSteps : kWarmUpSteps); ++i) step();
    measuredSteps(step, kMeasuredSteps);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--steps_only=", 13) == 0) return stepsOnly(argv[i] + 13);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gRawNanoseconds > 0 && gDuelNanoseconds > 0) {
        std::printf("raw Box2D two rag dolls: %.1f us a step, full duel: %.1f us a step, ratio %.2f\n",
                    gRawNanoseconds / 1000, gDuelNanoseconds / 1000, gDuelNanoseconds / gRawNanoseconds);
    }
    if (gDuelAllocations >= 0) std::printf("heap allocations per steady duel step: %.3f\n", gDuelAllocations);
    if (gFiringAllocations >= 0) {
        std::printf("heap allocations per step of sustained fire (worst pair): %.3f\n", gFiringAllocations);
    }
    return 0;
}
