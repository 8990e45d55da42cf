/*
 * Keeps the first frames up to the limit, ignores later ones, and reports them in milliseconds.
 */
#include "platform/render/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace ka {

// A negative count would become a huge size_t in reserve; with zero or less, nothing is recorded.
FrameStats::FrameStats(int frames) : frames_(frames) { times_.reserve(static_cast<size_t>(std::max(frames, 0))); }

void FrameStats::record(double seconds) {
    if (!complete()) times_.push_back(seconds);
}

std::string FrameStats::summary() const {
    if (times_.empty()) return "frames 0";
    // Sorted as a copy, because times_.front() must stay the first frame recorded.
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    double average = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    double p95 = sorted[std::min(sorted.size() - 1, static_cast<size_t>(0.95 * static_cast<double>(sorted.size())))];
    // An even count takes the upper middle: of 4 times, index 2.
    double median = sorted[sorted.size() / 2];
    char line[200];
    std::snprintf(line, sizeof line,
                  "frames %zu  average %.3f ms  median %.3f ms  95th percentile %.3f ms  worst %.3f ms  first %.3f ms",
                  sorted.size(), average * 1e3, median * 1e3, p95 * 1e3, sorted.back() * 1e3, times_.front() * 1e3);
    return line;
}

}  // namespace ka
