#pragma once
#include <string>

namespace ka::balance {

struct BalanceOptions;
class WinMatrix;

// The one page a balance run ends with: what was run, how long it took, the median bout and the
// timeouts, and the weapons whose win rate against the field lies outside 35-65 %.
class BalanceSummary {
public:
    static constexpr double kLowBand = 0.35;
    static constexpr double kHighBand = 0.65;

    static std::string text(const BalanceOptions& options, const WinMatrix& matrix, double wallSeconds, int jobs);
};

}  // namespace ka::balance
