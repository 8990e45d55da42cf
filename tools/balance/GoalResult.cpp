/*
 * Carries a goals bout's result as one line of JSON from the worker that played it back to the
 * batch. Both methods must use the same keys, since fromLine() requires every one of them.
 */
#include "balance/GoalResult.h"

#include <nlohmann/json.hpp>

namespace ka::balance {

std::string GoalResult::toLine() const {
    // An empty optional is written as null, so that no winner stays distinct from a red win. Both
    // arms are wrapped in json because the conditional needs one common type.
    nlohmann::json j = {{"index", index},
                        {"blue_won", blueWon ? nlohmann::json(*blueWon) : nlohmann::json(nullptr)},
                        {"how", how},
                        {"seconds", seconds},
                        {"loser_last_hit_seconds",
                         loserLastHitSeconds ? nlohmann::json(*loserLastHitSeconds) : nlohmann::json(nullptr)},
                        {"blue_hits", blueHits},
                        {"red_hits", redHits},
                        {"error", error}};
    return j.dump();
}

GoalResult GoalResult::fromLine(const std::string& line) {
    GoalResult r;
    try {
        nlohmann::json j = nlohmann::json::parse(line);
        r.index = j.at("index").get<int>();
        if (!j.at("blue_won").is_null()) r.blueWon = j.at("blue_won").get<bool>();
        r.how = j.at("how").get<std::string>();
        r.seconds = j.at("seconds").get<double>();
        if (!j.at("loser_last_hit_seconds").is_null()) r.loserLastHitSeconds = j.at("loser_last_hit_seconds").get<double>();
        r.blueHits = j.at("blue_hits").get<int>();
        r.redHits = j.at("red_hits").get<int>();
        r.error = j.at("error").get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors, missing keys and wrong types all end here; fields read before the failure
        // keep their values.
        r.error = std::string("unreadable bout result: ") + e.what();
    }
    return r;
}

}  // namespace ka::balance
