/*
 * Times hits and finished bouts in engine steps and turns them into a JSON report. During a bout
 * noteHitTaken stamps the step of each side's latest hit; at its end record combines the loser's
 * stamp with the scene's start step and appends a Bout. The stamps are not cleared between bouts,
 * so record checks them against the start. The "match" section reads the list on request.
 */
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

template <typename T>
nlohmann::json orNull(std::optional<T> value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

MatchReport& MatchReport::of(GameManager& state) {
    GameObject& holder = state.gameObject();
    if (MatchReport* report = holder.getComponent<MatchReport>()) return *report;
    return holder.addComponent<MatchReport>();
}

void MatchReport::noteHitTaken(GameManager& state, bool red) {
    // Index 0 is blue and 1 is red; a later hit overwrites the earlier one.
    of(state).lastHitTaken_[red ? 1 : 0] = state.scene().engine().stepCount();
}

// With one side unhit the other side's step is the answer, which is itself empty when neither was
// hit.
std::optional<std::uint64_t> MatchReport::lastHitStep() const {
    if (!lastHitTaken_[0]) return lastHitTaken_[1];
    if (!lastHitTaken_[1]) return lastHitTaken_[0];
    return std::max(*lastHitTaken_[0], *lastHitTaken_[1]);
}

void MatchReport::record(GameManager& state, bool blueWon, How how) {
    MatchReport* report = &of(state);
    Scene& scene = state.scene();
    std::vector<GameBegin*> starts = scene.findAll<GameBegin>(true);
    Bout bout;
    bout.step = scene.engine().stepCount();
    bout.blueWon = blueWon;
    bout.how = how;
    // Without a GameBegin the arena is 0 and the time counts from step 0.
    bout.arena = starts.empty() ? 0 : starts.back()->RandomMap;
    std::uint64_t started = starts.empty() ? 0 : starts.back()->startStep();
    // The steps are unsigned: with a start of 500 and an end of 480 the plain difference would
    // wrap to a huge number, while min makes it 0.
    bout.seconds = static_cast<double>(bout.step - std::min(started, bout.step)) * Engine::kStep;
    // The loser is the side that did not win: a blue win reads index 1, red.
    const std::optional<std::uint64_t>& lastHit = report->lastHitTaken_[blueWon ? 1 : 0];
    // For a bout from step 1000 to 1360, a stamp of 900 belongs to an earlier bout and is left
    // out, while 1300 gives 60 steps.
    if (lastHit && *lastHit >= started && *lastHit <= bout.step) {
        bout.loserLastHitSeconds = static_cast<double>(bout.step - *lastHit) * Engine::kStep;
    }
    for (const PlayerDirection* fighter : scene.findAll<PlayerDirection>(true)) {
        // A fighter skipped here leaves its side's level empty, which the report shows as null.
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
        // Looked up on each call, so the section can be registered before a game state exists;
        // until then it is null.
        GameManager* state = engine.scene().findComponent<GameManager>(true);
        if (!state) return nullptr;
        nlohmann::json bouts = nlohmann::json::array();
        // Uses getComponent rather than of(), so that reporting never adds a component; without
        // one the list stays empty.
        if (const MatchReport* report = state->gameObject().getComponent<MatchReport>()) {
            for (const Bout& b : report->bouts) {
                // The levels stay a JSON array, blue first, because their list does not consist of
                // pairs that start with a string.
                bouts.push_back({{"step", b.step},
                                 {"winner", b.blueWon ? "blue" : "red"},
                                 {"how", b.how == How::Knockout ? "knockout" : "fall"},
                                 {"arena", b.arena},
                                 {"weaponB", b.weaponB},
                                 {"weaponR", b.weaponR},
                                 {"seconds", b.seconds},
                                 {"levels", {orNull(b.levelB), orNull(b.levelR)}},
                                 {"loser_last_hit_seconds", orNull(b.loserLastHitSeconds)}});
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
