#pragma once
#include <cstdint>
#include <random>
#include <span>
#include <vector>
#include "platform/net/NetConditions.h"

namespace ka {

// The packets a simulated line holds back: each leaves once its own delay is over (so jitter
// can reorder them, as on a real line), and some never leave. Its draws come from a generator of
// its own: the game's generator must not hear about the network.
class DelayLine {
public:
    explicit DelayLine(NetConditions conditions, std::uint64_t seed = 1);

    // Takes a packet sent at nowMs; false when the line loses it.
    bool push(std::span<const std::uint8_t> bytes, double nowMs);
    // The packets due at nowMs, in the order they fall due; the next call forgets them.
    const std::vector<std::vector<std::uint8_t>>& due(double nowMs);
    bool empty() const { return held_.empty(); }

private:
    struct Held {
        double dueMs;
        std::vector<std::uint8_t> bytes;
    };
    NetConditions conditions_;
    std::mt19937_64 random_;
    std::vector<Held> held_;
    std::vector<std::vector<std::uint8_t>> released_;
};

}  // namespace ka
