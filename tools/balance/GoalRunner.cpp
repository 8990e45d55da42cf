#include "balance/GoalRunner.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>
#include "app/RunReport.h"
#include "balance/GoalPlan.h"
#include "balance/ScriptedAttacker.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"
#include "state/MatchReport.h"

namespace ka::balance {
namespace {

bool boutOver() {
    GameManager* state = GameManager::instance.get();
    const MatchReport* report = state ? state->gameObject().getComponent<MatchReport>() : nullptr;
    return report && !report->bouts.empty();
}

}  // namespace

GoalRunner::GoalRunner(const SceneRegistry& scenes, const GameFieldRegistry& fields, const ReportSections& sections,
                       std::filesystem::path dataDir, double maxSeconds)
    : scenes_(scenes),
      fields_(fields),
      sections_(sections),
      dataDir_(std::move(dataDir)),
      maxSteps_(static_cast<int>(std::lround(maxSeconds / Engine::kStep))) {}

GoalResult GoalRunner::run(const GoalBout& bout) const {
    GoalResult result;
    result.index = bout.index;
    Log::clear();
    Engine engine({.seed = bout.seed, .dataDir = dataDir_, .scenes = &scenes_});
    engine.setServices(std::make_unique<SilentServices>());
    bool computers = bout.opponent == GoalBout::Opponent::Computer;
    // Two computers are given no health bars: they must get them all the same.
    std::vector<std::pair<const char*, std::string>> settings = {
        {"HealthBar", computers ? "false" : "true"},
        {"RandomSameWeapon", "false"},
        {"map", std::to_string(bout.arena)},
        {"weaponB", std::to_string(bout.weaponB)},
        {"weaponR", std::to_string(bout.weaponR)},
    };
    if (computers) {
        settings.insert(settings.end(), {{"OnePlayer", "false"},
                                         {"ComputerB", "true"},
                                         {"ComputerR", "true"},
                                         {"AiLevelB", std::to_string(bout.levelB)},
                                         {"AiLevelR", std::to_string(bout.levelR)}});
    } else {
        settings.insert(settings.end(), {{"OnePlayer", "true"}, {"AiLevel", std::to_string(bout.levelR)}});
    }
    for (const auto& [field, value] : settings) {
        if (std::string problem = fields_.set(engine, field, value); !problem.empty()) {
            result.error = "--set " + std::string(field) + ": " + problem;
            return result;
        }
    }
    ScriptedAttacker attacker;
    if (bout.opponent == GoalBout::Opponent::ScriptedAttacker) engine.setFrontEnd(&attacker);
    if (!engine.loadSceneNow("GamePlay")) {
        result.error = "no GamePlay scene";
        return result;
    }
    for (int step = 0; step < maxSteps_ && !boutOver(); ++step) engine.runSteps(1);
    engine.setFrontEnd(nullptr);

    nlohmann::json report = RunReport(sections_).build(engine);
    const nlohmann::json& bouts = report["match"]["bouts"];
    if (bouts.empty()) {
        result.seconds = maxSteps_ * Engine::kStep;
        return result;
    }
    const nlohmann::json& ended = bouts[0];
    result.blueWon = ended.value("winner", "") == "blue";
    result.how = ended.value("how", "");
    result.seconds = ended.value("seconds", 0.0);
    const nlohmann::json& lastHit = ended["loser_last_hit_seconds"];
    if (lastHit.is_number()) result.loserLastHitSeconds = lastHit.get<double>();
    return result;
}

}  // namespace ka::balance
