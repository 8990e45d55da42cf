/*
 * Fills the shared scene, field and report registries behind a one-time flag, so each caller can
 * ask for them without knowing whether another already did.
 */
#include "app/GameRegistries.h"

#include "content/GameScenes.h"
#include "content/report/FightersReport.h"
#include "content/report/LineupReport.h"
#include "platform/GameFieldRegistry.h"
#include "platform/ReportSections.h"
#include "platform/SceneRegistry.h"
#include "state/GameBegin.h"
#include "text/ResourceManager.h"
#include "state/GameManagerFields.h"
#include "state/MatchReport.h"
#include "state/SurvivalRecord.h"
#include "weapons/WeaponTally.h"

namespace ka {

void GameRegistries::registerAll() {
    // The flag is set before the work, so a call made from within a registration returns at once.
    // It is a plain bool, so first calls must not overlap on several threads.
    static bool registered = false;
    if (registered) return;
    registered = true;
    registerGameScenes(SceneRegistry::game());
    GameManagerFields::registerAll(GameFieldRegistry::game());
    registerFightersReport(ReportSections::game());
    registerLineupReport(ReportSections::game());
    GameBegin::registerReport(ReportSections::game());
    MatchReport::registerReport(ReportSections::game());
    SurvivalRecord::registerReport(ReportSections::game());
    WeaponTally::registerReport(ReportSections::game());
    ResourceManager::registerReport(ReportSections::game());
}

}  // namespace ka
