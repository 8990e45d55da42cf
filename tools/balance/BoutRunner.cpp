/*
 * Plays a planned bout from start to end inside this process and translates the game's view, blue
 * against red, into the matrix's view, row against column. The order is fixed: clear the log,
 * create the engine, apply the settings, load the fight scene, step it, then build the report. A
 * setting or scene that fails ends the run early with the error filled in. Each call makes its own
 * engine, while the registries are held by reference and must outlive the runner.
 */
#include "balance/BoutRunner.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include "app/RunReport.h"
#include "balance/BoutPlan.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"
#include "state/MatchReport.h"

namespace ka::balance {
namespace {

// Looks the report up afresh after each step and counts a missing manager or component as not over
// yet.
bool boutOver() {
    GameManager* state = GameManager::instance.get();
    const MatchReport* report = state ? state->gameObject().getComponent<MatchReport>() : nullptr;
    return report && !report->bouts.empty();
}

// The figures of the weapon one side held, from the report's weapons section when there is one.
std::optional<WeaponFigures> figuresOf(const nlohmann::json& weapons, const char* side) {
    if (!weapons.is_array()) return std::nullopt;
    for (const nlohmann::json& w : weapons) {
        if (w.value("side", "") != side) continue;
        return WeaponFigures{w.value("abilities_released", 0.0), w.value("hits_landed", 0.0),
                             w.value("health_taken", 0.0), w.value("largest_push", 0.0)};
    }
    return std::nullopt;
}

}  // namespace

// The cap is rounded to the nearest whole step, because the division can land just below a whole
// number and truncating would then lose a step.
BoutRunner::BoutRunner(const SceneRegistry& scenes, const GameFieldRegistry& fields, const ReportSections& sections,
                       std::filesystem::path dataDir, double maxSeconds)
    : scenes_(scenes),
      fields_(fields),
      sections_(sections),
      dataDir_(std::move(dataDir)),
      maxSteps_(static_cast<int>(std::lround(maxSeconds / Engine::kStep))) {}

BoutResult BoutRunner::run(const PlannedBout& bout) const {
    BoutResult result;
    result.index = bout.index;
    Log::clear();
    Engine engine({.seed = bout.seed, .dataDir = dataDir_, .scenes = &scenes_});
    engine.setServices(std::make_unique<SilentServices>());
    const std::pair<const char*, std::string> settings[] = {
        {"OnePlayer", "false"},
        {"HealthBar", "true"},
        {"RandomSameWeapon", "false"},
        {"map", std::to_string(bout.arena)},
        {"weaponB", std::to_string(bout.weaponB())},
        {"weaponR", std::to_string(bout.weaponR())},
        {"ComputerB", "true"},
        {"ComputerR", "true"},
        {"AiLevelB", std::to_string(bout.levelB())},
        {"AiLevelR", std::to_string(bout.levelR())},
    };
    // The fields are set before the scene is loaded, so that the fight starts with them; the first
    // one refused stops the bout.
    for (const auto& [field, value] : settings) {
        if (std::string problem = fields_.set(engine, field, value); !problem.empty()) {
            result.error = "--set " + std::string(field) + ": " + problem;
            return result;
        }
    }
    if (!engine.loadSceneNow("GamePlay")) {
        result.error = "no GamePlay scene";
        return result;
    }
    // Single steps let the loop stop right after the step in which the bout is recorded.
    for (int step = 0; step < maxSteps_ && !boutOver(); ++step) engine.runSteps(1);

    nlohmann::json report = RunReport(sections_).build(engine);
    // A missing key becomes null here, and null counts as empty, so a report without bouts is
    // taken as a timeout. The outcome then stays at its default, Draw.
    const nlohmann::json& bouts = report["match"]["bouts"];
    if (bouts.empty()) {
        result.how = "timeout";
        result.seconds = maxSteps_ * Engine::kStep;
    } else {
        const nlohmann::json& ended = bouts[0];
        bool blueWon = ended.value("winner", "") == "blue";
        // Blue holds the row weapon unless the colours are swapped. Blue winning unswapped, or red
        // winning swapped, makes the two flags differ and the row wins; blue winning a swapped
        // bout gives true != true, so the column wins.
        result.outcome = blueWon != bout.swapped ? BoutResult::Outcome::RowWon : BoutResult::Outcome::ColumnWon;
        result.how = ended.value("how", "");
        result.seconds = ended.value("seconds", 0.0);
    }
    // Without the section this is a null value, for which figuresOf returns nullopt on both sides.
    const nlohmann::json& weapons = report.contains("weapons") ? report["weapons"] : nlohmann::json();
    std::optional<WeaponFigures> blue = figuresOf(weapons, "blue"), red = figuresOf(weapons, "red");
    result.row = bout.swapped ? red : blue;
    result.column = bout.swapped ? blue : red;
    return result;
}

}  // namespace ka::balance
