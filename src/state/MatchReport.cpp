#include "state/MatchReport.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ReportSections.h"
#include "platform/ui/PanelTracker.h"
#include "fighter/PlayerDirection.h"
#include "state/GameBegin.h"
#include "state/GameManager.h"
#include "weapons/weaponChoose.h"

namespace ka {
namespace {

nlohmann::json level(std::optional<int> computer) { return computer ? nlohmann::json(*computer) : nullptr; }

}  // namespace

void MatchReport::record(GameManager& state, bool blueWon, How how) {
    GameObject& holder = state.gameObject();
    MatchReport* report = holder.getComponent<MatchReport>();
    if (!report) report = &holder.addComponent<MatchReport>();
    Scene& scene = state.scene();
    std::vector<GameBegin*> starts = scene.findAll<GameBegin>(true);
    Bout bout;
    bout.step = scene.engine().stepCount();
    bout.blueWon = blueWon;
    bout.how = how;
    bout.arena = starts.empty() ? 0 : starts.back()->RandomMap;
    std::uint64_t started = starts.empty() ? 0 : starts.back()->startStep();
    bout.seconds = static_cast<double>(bout.step - std::min(started, bout.step)) * Engine::kStep;
    for (const PlayerDirection* fighter : scene.findAll<PlayerDirection>(true)) {
        if (!fighter->IsHuman || !fighter->AI) continue;
        (fighter->PlayerOneOrTwo ? bout.levelR : bout.levelB) = fighter->Level;
    }
    const weaponChoose* weapons = scene.findComponent<weaponChoose>(true);
    bout.weaponB = weapons ? weapons->chosenIndex(state, false) : state.weaponB;
    bout.weaponR = weapons ? weapons->chosenIndex(state, true) : state.weaponR;
    report->bouts.push_back(bout);
}

void MatchReport::registerReport(ReportSections& sections) {
    sections.add("match", [](Engine& engine) -> nlohmann::json {
        GameManager* state = engine.scene().findComponent<GameManager>(true);
        if (!state) return nullptr;
        nlohmann::json bouts = nlohmann::json::array();
        if (const MatchReport* report = state->gameObject().getComponent<MatchReport>()) {
            for (const Bout& b : report->bouts) {
                bouts.push_back({{"step", b.step},
                                 {"winner", b.blueWon ? "blue" : "red"},
                                 {"how", b.how == How::Knockout ? "knockout" : "fall"},
                                 {"arena", b.arena},
                                 {"weaponB", b.weaponB},
                                 {"weaponR", b.weaponR},
                                 {"seconds", b.seconds},
                                 {"levels", {level(b.levelB), level(b.levelR)}}});
            }
        }
        return {{"GaucheVictory", state->GaucheVictory},
                {"DroiteVictory", state->DroiteVictory},
                {"nombreParty", state->nombreParty},
                {"steps_under_panels", engine.panels().stepsUnderPanels()},
                {"bouts", bouts}};
    });
}

}  // namespace ka
