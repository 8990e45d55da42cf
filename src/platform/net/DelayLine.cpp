/*
 * Simulates a poor line: push() drops some packets and stamps the rest with the time they fall
 * due, and due() moves out those whose time has come.
 */
#include "platform/net/DelayLine.h"

#include <algorithm>

namespace ka {

DelayLine::DelayLine(NetConditions conditions, std::uint64_t seed) : conditions_(conditions), random_(seed) {}

bool DelayLine::push(std::span<const std::uint8_t> bytes, double nowMs) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    if (conditions_.loss > 0 && unit(random_) < conditions_.loss) return false;
    // Spreads evenly over plus or minus jitterMs: with 20 ms, a draw of 0.75 gives 20 * 0.5 = 10
    // ms more.
    double jitter = conditions_.jitterMs * (2 * unit(random_) - 1);
    held_.push_back({nowMs + conditions_.delayMs + jitter, {bytes.begin(), bytes.end()}});
    return true;
}

const std::vector<std::vector<std::uint8_t>>& DelayLine::due(double nowMs) {
    released_.clear();
    // Waiting packets move to the front, leaving the due ones as one tail to sort and erase.
    auto late = std::stable_partition(held_.begin(), held_.end(), [nowMs](const Held& h) { return h.dueMs > nowMs; });
    std::stable_sort(late, held_.end(), [](const Held& a, const Held& b) { return a.dueMs < b.dueMs; });
    for (auto it = late; it != held_.end(); ++it) released_.push_back(std::move(it->bytes));
    held_.erase(late, held_.end());
    return released_;
}

}  // namespace ka
