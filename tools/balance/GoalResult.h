#pragma once
#include <optional>
#include <string>

namespace ka::balance {

// How one bout of the goals table ended, from the run report.
struct GoalResult {
    int index = 0;
    // None when the bout reached the time cap.
    std::optional<bool> blueWon;
    // "knockout", "fall" or "timeout".
    std::string how = "timeout";
    double seconds = 0;
    // The report's loser_last_hit_seconds.
    std::optional<double> loserLastHitSeconds;
    // Damaging blows each side's weapon landed (the report's weapons[].hits_landed).
    int blueHits = 0;
    int redHits = 0;
    // Why the bout could not be measured; empty when it was.
    std::string error;

    // A fall with no hit from the opponent in its last seconds: the loser's own doing.
    static constexpr double kOwnFallSeconds = 3;
    bool ownFall() const { return how == "fall" && (!loserLastHitSeconds || *loserLastHitSeconds > kOwnFallSeconds); }

    // One line of JSON, and back; a line that does not parse gives a result with its error set.
    std::string toLine() const;
    static GoalResult fromLine(const std::string& line);
};

}  // namespace ka::balance
