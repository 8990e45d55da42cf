/*
 * Plays a matrix bout through FightBout and translates the report from blue and red into the
 * matrix's row and column. The plan's swapped flag works in both directions: the bout's accessors
 * use it to hand out weapons and levels, and run() uses it again to credit the outcome and the
 * figures. When the play fails, only the index and the error are filled in.
 */
#include "balance/BoutRunner.h"

#include <optional>
#include <string>
#include "balance/BoutPlan.h"
#include "balance/FightBout.h"

namespace ka::balance {
namespace {

// The figures of the weapon one side held, from the report's weapons section when there is one.
std::optional<WeaponFigures> figuresOf(const nlohmann::json& weapons, const char* side) {
    // A report without a weapons section arrives here as null, which is not an array, so the
    // figures stay empty instead of reading as zeros.
    if (!weapons.is_array()) return std::nullopt;
    for (const nlohmann::json& w : weapons) {
        if (w.value("side", "") != side) continue;
        return WeaponFigures{w.value("abilities_released", 0.0), w.value("hits_landed", 0.0),
                             w.value("health_taken", 0.0), w.value("largest_push", 0.0)};
    }
    return std::nullopt;
}

}  // namespace

BoutRunner::BoutRunner(const FightBout& fight) : fight_(fight) {}

BoutResult BoutRunner::run(const PlannedBout& bout) const {
    BoutResult result;
    result.index = bout.index;
    const FightBout::Setting settings[] = {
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
    FightBout::Played played = fight_.play(bout.seed, settings);
    if (!played.error.empty()) {
        result.error = played.error;
        return result;
    }
    nlohmann::json& report = played.report;
    const nlohmann::json& bouts = report["match"]["bouts"];
    // A missing match or bouts entry reads as null, which counts as empty too; the outcome then
    // stays Draw.
    if (bouts.empty()) {
        result.how = "timeout";
        result.seconds = fight_.capSeconds();
    } else {
        const nlohmann::json& ended = bouts[0];
        bool blueWon = ended.value("winner", "") == "blue";
        // Blue holds the row weapon only when the colours are not swapped: a blue win in a swapped
        // bout gives true != true, so ColumnWon.
        result.outcome = blueWon != bout.swapped ? BoutResult::Outcome::RowWon : BoutResult::Outcome::ColumnWon;
        result.how = ended.value("how", "");
        result.seconds = ended.value("seconds", 0.0);
    }
    const nlohmann::json& weapons = report.contains("weapons") ? report["weapons"] : nlohmann::json();
    std::optional<WeaponFigures> blue = figuresOf(weapons, "blue"), red = figuresOf(weapons, "red");
    result.row = bout.swapped ? red : blue;
    result.column = bout.swapped ? blue : red;
    return result;
}

}  // namespace ka::balance
