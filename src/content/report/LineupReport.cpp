/*
 * Registers a callback that builds the "lineup" section from the live game state and from the
 * static note in LineupProbe, which can be read without a probe object.
 */
#include "content/report/LineupReport.h"

#include <nlohmann/json.hpp>
#include "content/report/LineupProbe.h"
#include "platform/Engine.h"
#include "platform/ReportSections.h"
#include "state/GameManager.h"

namespace ka {

void registerLineupReport(ReportSections& sections) {
    sections.add("lineup", [](Engine&) -> nlohmann::json {
        const GameManager* state = GameManager::instance.get();
        // Stays null when there is no game state, so the section keeps both its keys.
        nlohmann::json choices = nullptr;
        if (state) {
            choices = {{"OnePlayer", state->OnePlayer}, {"Survival", state->Survival},
                       {"weaponB", state->weaponB},     {"weaponR", state->weaponR},
                       {"player1Skin", state->player1Skin}, {"player2Skin", state->player2Skin},
                       {"map", state->map},             {"AiLevel", state->AiLevel},
                       {"HealthBar", state->HealthBar}, {"CharCustomize", state->CharCustomize}};
        }
        // Each inner pair starts with a string, so nlohmann builds an object here, not an array.
        return {{"choices", choices}, {"last_fight", LineupProbe::lastFight}};
    });
}

}  // namespace ka
