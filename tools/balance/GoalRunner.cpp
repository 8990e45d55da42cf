/*
 * Plays a goals bout and reads its outcome by colour. The opponent decides the setup: two
 * computers get a level each, while the other rows run as one-player games with blue either idle
 * or driven by a ScriptedAttacker. Hits are read before the bout list, so a timeout keeps them as
 * well.
 */
#include "balance/GoalRunner.h"

#include <string>
#include <vector>
#include "balance/FightBout.h"
#include "balance/GoalPlan.h"
#include "balance/ScriptedAttacker.h"

namespace ka::balance {

GoalRunner::GoalRunner(const FightBout& fight) : fight_(fight) {}

GoalResult GoalRunner::run(const GoalBout& bout) const {
    GoalResult result;
    result.index = bout.index;
    bool computers = bout.opponent == GoalBout::Opponent::Computer;
    // Two computers are given no health bars: they must get them all the same.
    std::vector<FightBout::Setting> settings = {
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
        // In a one-player bout only red is a computer, so there is a single level to set and
        // levelB is not used.
        settings.insert(settings.end(), {{"OnePlayer", "true"}, {"AiLevel", std::to_string(bout.levelR)}});
    }
    ScriptedAttacker attacker;
    bool scripted = bout.opponent == GoalBout::Opponent::ScriptedAttacker;
    // With no front end, idle blue gets no input from this tool. The attacker is a local that
    // outlives the play, which only borrows it.
    FightBout::Played played = fight_.play(bout.seed, settings, scripted ? &attacker : nullptr);
    if (!played.error.empty()) {
        result.error = played.error;
        return result;
    }
    // A missing weapons entry becomes null and loops zero times, leaving both counts at 0.
    for (const nlohmann::json& weapon : played.report["weapons"]) {
        (weapon.value("side", "") == "blue" ? result.blueHits : result.redHits) = weapon.value("hits_landed", 0);
    }
    const nlohmann::json& bouts = played.report["match"]["bouts"];
    // The defaults already describe a timeout, with no winner and how set to "timeout", so only
    // the time is filled in.
    if (bouts.empty()) {
        result.seconds = fight_.capSeconds();
        return result;
    }
    const nlohmann::json& ended = bouts[0];
    result.blueWon = ended.value("winner", "") == "blue";
    result.how = ended.value("how", "");
    result.seconds = ended.value("seconds", 0.0);
    const nlohmann::json& lastHit = ended["loser_last_hit_seconds"];
    // Anything but a number leaves the field empty, which ownFall() takes as no hit from the
    // opponent.
    if (lastHit.is_number()) result.loserLastHitSeconds = lastHit.get<double>();
    return result;
}

}  // namespace ka::balance
