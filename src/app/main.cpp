#include "app/Launcher.h"
#include "content/GameScenes.h"
#include "content/report/FightersReport.h"
#include "content/report/LineupReport.h"
#include "platform/GameFieldRegistry.h"
#include "platform/ReportSections.h"
#include "platform/SceneRegistry.h"
#include "state/GameBegin.h"
#include "state/GameManagerFields.h"
#include "state/MatchReport.h"

int main(int argc, char** argv) {
    ka::registerGameScenes(ka::SceneRegistry::game());
    ka::GameManagerFields::registerAll(ka::GameFieldRegistry::game());
    ka::registerFightersReport(ka::ReportSections::game());
    ka::registerLineupReport(ka::ReportSections::game());
    ka::GameBegin::registerReport(ka::ReportSections::game());
    ka::MatchReport::registerReport(ka::ReportSections::game());
    ka::Launcher launcher(ka::SceneRegistry::game(), ka::GameFieldRegistry::game(), ka::ReportSections::game());
    return launcher.run({argv + 1, argv + argc});
}
