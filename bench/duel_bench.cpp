// Cost of one step of a full duel: the GamePlay scene on a flat arena with both fighters, their
// weapons, the arena and every behaviour, the sticks played as touches by a script in which the
// fighters close in, swing their weapon sticks and back off again. Beside it, the raw Box2D
// baseline of two bare rag dolls; prints both per-step costs and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include "RawRagdollWorld.h"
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

double gRawNanoseconds = 0, gDuelNanoseconds = 0;

template <class StepFn>
void measure(benchmark::State& state, StepFn step, double& nanoseconds) {
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    auto elapsed = std::chrono::steady_clock::now() - start;
    nanoseconds = std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(state.iterations());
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

void BM_Duel(benchmark::State& state) {
    Log::setEcho(false);
    SceneRegistry scenes;
    registerGameScenes(scenes);
    GameFieldRegistry fields;
    GameManagerFields::registerAll(fields);
    EngineOptions options;
    options.scenes = &scenes;
    options.dataDir = std::filesystem::temp_directory_path() / "knockabout-duel-bench";
    Engine engine(options);
    fields.set(engine, "map", kArena);
    engine.loadSceneNow("GamePlay");
    std::string error;
    InputScript script = InputScript::parse(duelScript(kWarmUpSteps + kMeasuredSteps), "duel", error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    InputScriptFeeder feeder(script);
    engine.setFrontEnd(&feeder);
    measure(state, [&] { engine.runSteps(1); }, gDuelNanoseconds);
    engine.setFrontEnd(nullptr);
    countWorld(state, engine.physics().world().box2d);
    state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
}
BENCHMARK(BM_Duel)->Iterations(kMeasuredSteps);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gRawNanoseconds > 0 && gDuelNanoseconds > 0) {
        std::printf("raw Box2D two rag dolls: %.1f us a step, full duel: %.1f us a step, ratio %.2f\n",
                    gRawNanoseconds / 1000, gDuelNanoseconds / 1000, gDuelNanoseconds / gRawNanoseconds);
    }
    return 0;
}
