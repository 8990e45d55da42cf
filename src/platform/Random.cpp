#include "platform/Random.h"

#include <utility>

namespace ka {

// Own mapping rather than std distributions, whose output differs between standard libraries.
int Random::range(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection sampling keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r;
    do {
        r = gen_();
    } while (r >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::range(float lo, float hi) {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    constexpr std::uint64_t kMax = (1u << 24) - 1;
    float u = static_cast<float>(gen_() >> 40) / static_cast<float>(kMax);
    return lo + (hi - lo) * u;
}

}  // namespace ka
