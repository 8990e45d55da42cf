#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ka {

// A bad line between two players, played by the transport itself for tests and tools
// (--net-sim delay=MS,jitter=MS,loss=P): every packet this side sends waits the delay plus or
// minus up to the jitter, and a share of them is lost.
struct NetConditions {
    // Bounds on what can be asked: beyond them a match could not be played at all.
    static constexpr double kMaxDelayMs = 2000;
    static constexpr double kMaxLoss = 0.5;

    double delayMs = 0;
    double jitterMs = 0;
    double loss = 0;

    bool perfect() const { return delayMs == 0 && jitterMs == 0 && loss == 0; }

    // "delay=MS,jitter=MS,loss=P" (any of the three, in any order), or nothing with error set.
    static std::optional<NetConditions> parse(std::string_view text, std::string& error);
};

}  // namespace ka
