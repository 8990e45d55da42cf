#pragma once
#include "balance/GoalResult.h"

namespace ka::balance {

class FightBout;
struct GoalBout;

// Plays one bout of the goals table with health bars on, against the opponent its row names;
// the outcome is read from the report.
class GoalRunner {
public:
    explicit GoalRunner(const FightBout& fight);

    GoalResult run(const GoalBout& bout) const;

private:
    const FightBout& fight_;
};

}  // namespace ka::balance
