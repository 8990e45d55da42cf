#pragma once
#include <string>
#include <vector>
#include "balance/GoalPlan.h"
#include "balance/GoalResult.h"

namespace ka::balance {

// The computer opponent's goals, measured: per level what idle blue and the scripted attacker
// win and how often the computer falls of its own making, then two computers against each other.
class GoalsTable {
public:
    // Bouts with an error are left out.
    static std::string text(const std::vector<GoalBout>& plan, const std::vector<GoalResult>& results);
    // One line per bout: its plan and its outcome.
    static std::string csv(const std::vector<GoalBout>& plan, const std::vector<GoalResult>& results);
};

}  // namespace ka::balance
