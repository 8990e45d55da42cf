/*
 * Derives a survival run's figures by comparing the bar with its state one physics step earlier,
 * and hands them to the report on request. Knock-outs by kind are not derived but reported through
 * countKnockOut.
 */
#include "state/SurvivalRecord.h"

#include <nlohmann/json.hpp>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ReportSections.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "state/barre.h"

namespace ka {

void SurvivalRecord::physicsStep() {
    barre* watched = bar.get();
    if (!watched) return;
    // One rise counts once, whatever its size: from 3 to 5 adds one.
    if (watched->TimeRecord > lastRecord_) ++creaturesKnockedOut;
    lastRecord_ = watched->TimeRecord;
    bool out = watched->STOP;
    // A revival is STOP falling from true to false, so the starting state does not count.
    if (wasOut_ && !out) ++revivals;
    wasOut_ = out;
    if (!out && watched->Hp > 0) ++stepsSurvived;
}

void SurvivalRecord::countKnockOut(const barre& bar, Kind kind) {
    // The record is looked up on the bar's own game object; without one the knock-out goes
    // uncounted.
    auto* record = bar.gameObject().getComponent<SurvivalRecord>();
    if (!record) return;
    (kind == Kind::Winged ? record->wingedKnockedOut : record->ragdollKnockedOut) += 1;
}

void SurvivalRecord::registerReport(ReportSections& sections) {
    sections.add("survival", [](Engine& engine) -> nlohmann::json {
        SurvivalRecord* record = engine.scene().findComponent<SurvivalRecord>(true);
        // Without a record or its bar the section is JSON null. Time survived is steps times the
        // length of a step.
        if (!record || !record->bar) return nullptr;
        return {{"score", record->bar->TimeRecord},
                {"creatures_knocked_out", record->creaturesKnockedOut},
                {"creatures_knocked_out_by_kind",
                 {{"winged", record->wingedKnockedOut}, {"ragdoll", record->ragdollKnockedOut}}},
                {"best_score", engine.settings().getFloat("HighScore", 0)},
                {"time_survived", record->stepsSurvived * Engine::kStep},
                {"revivals", record->revivals}};
    });
}

}  // namespace ka
