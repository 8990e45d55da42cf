/*
 * Runs one fight from its settings to its report. Each play() builds its own engine, applies the
 * settings, loads the scene and then steps until boutOver() sees a finished bout or maxSteps_ runs
 * out.
 */
#include "balance/FightBout.h"

#include <cmath>
#include <memory>
#include "app/RunReport.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"
#include "state/MatchReport.h"

namespace ka::balance {
namespace {

// Without a game manager or a MatchReport the bout counts as still running, so the step cap is
// what ends such a play.
bool boutOver() {
    GameManager* state = GameManager::instance.get();
    const MatchReport* report = state ? state->gameObject().getComponent<MatchReport>() : nullptr;
    return report && !report->bouts.empty();
}

}  // namespace

// The cap is kept in whole engine steps, rounded to the nearest so that a quotient just under a
// whole number does not lose a step.
FightBout::FightBout(const SceneRegistry& scenes, const GameFieldRegistry& fields, const ReportSections& sections,
                     std::filesystem::path dataDir, double maxSeconds)
    : scenes_(scenes),
      fields_(fields),
      sections_(sections),
      dataDir_(std::move(dataDir)),
      maxSteps_(static_cast<int>(std::lround(maxSeconds / Engine::kStep))) {}

FightBout::Played FightBout::play(std::uint64_t seed, std::span<const Setting> settings, FrontEnd* frontEnd) const {
    Played played;
    Log::clear();
    Engine engine({.seed = seed, .dataDir = dataDir_, .scenes = &scenes_});
    engine.setServices(std::make_unique<SilentServices>());
    // The first setting refused ends the play with the report still null, so callers must check
    // error before reading it.
    for (const auto& [field, value] : settings) {
        if (std::string problem = fields_.set(engine, field, value); !problem.empty()) {
            played.error = "--set " + std::string(field) + ": " + problem;
            return played;
        }
    }
    engine.setFrontEnd(frontEnd);
    if (!engine.loadSceneNow("GamePlay")) {
        played.error = "no GamePlay scene";
        return played;
    }
    for (int step = 0; step < maxSteps_ && !boutOver(); ++step) engine.runSteps(1);
    // The front end belongs to the caller; the engine lets go of it before the report is built.
    engine.setFrontEnd(nullptr);
    played.report = RunReport(sections_).build(engine);
    return played;
}

// Computed back from the whole steps, so it can differ slightly from the seconds asked for.
double FightBout::capSeconds() const { return maxSteps_ * Engine::kStep; }

}  // namespace ka::balance
