#pragma once
#include "balance/BoutResult.h"

namespace ka::balance {

class FightBout;
struct PlannedBout;

// Plays one planned bout of the weapon matrix with both fighters played by the computer and
// health bars on; the outcome and each side's weapon figures are read from the run report.
class BoutRunner {
public:
    explicit BoutRunner(const FightBout& fight);

    BoutResult run(const PlannedBout& bout) const;

private:
    const FightBout& fight_;
};

}  // namespace ka::balance
