#pragma once
#include <ostream>

namespace ka::balance {

struct BalanceOptions;

// A whole balance run: plans the bouts, plays them in worker processes with a progress bar on
// err, gathers the matrix and writes the tables, the summary and the pictures into the options'
// folder. Returns the exit status: 0 done, 1 when a bout or an output failed.
class BalanceRun {
public:
    static int run(const BalanceOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace ka::balance
