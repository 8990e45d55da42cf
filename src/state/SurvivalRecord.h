#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class ReportSections;
class barre;

// Watches the survival bar for the run's report: every rise of its record is a creature knocked
// out, every step with health is time survived, every refill after a game over a revival.
class SurvivalRecord : public Behaviour {
public:
    Ref<barre> bar;
    int creaturesKnockedOut = 0;
    int revivals = 0;
    int stepsSurvived = 0;
    // Scoring knock-outs by the kind of creature.
    enum class Kind { Winged, Ragdoll };
    int wingedKnockedOut = 0;
    int ragdollKnockedOut = 0;

    void physicsStep() override;

    // A creature of this kind scored on the bar; counted by the bar's record, if it keeps one.
    static void countKnockOut(const barre& bar, Kind kind);

    // Adds the "survival" section: score, creatures_knocked_out, creatures_knocked_out_by_kind
    // (winged, ragdoll), best_score, time_survived, revivals.
    static void registerReport(ReportSections& sections);

private:
    float lastRecord_ = 0;
    bool wasOut_ = false;
};

}  // namespace ka
