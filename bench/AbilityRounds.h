// The script in which both fighters hold the same melee weapon, close in, and arm and release
// their weapon sticks round after round, swinging at each other in between; a round is long
// enough for the sword's and hammer's gauges to fill again. Shared by the ability benchmark and
// the test that keeps those steps free of heap allocations.
#pragma once

#include <string>

namespace ka::bench {

constexpr int kAbilityCloseInSteps = 110;
constexpr int kAbilityRoundSteps = 240;

inline std::string abilityRoundsScript(int rounds) {
    constexpr int kArmSteps = 20;
    constexpr int kSwingEvery = 12;
    std::string text;
    auto line = [&](int step, const char* stick, const char* value) {
        text += std::to_string(step) + " " + stick + " " + value + "\n";
    };
    line(0, "blue-move", "0.25 0");
    line(0, "red-move", "-0.25 0");
    line(kAbilityCloseInSteps, "blue-move", "up");
    line(kAbilityCloseInSteps, "red-move", "up");
    for (int round = 0; round < rounds; ++round) {
        int armed = kAbilityCloseInSteps + round * kAbilityRoundSteps;
        line(armed, "blue-weapon", "0.24 0.05");
        line(armed, "red-weapon", "-0.24 0.05");
        line(armed + kArmSteps, "blue-weapon", "up");
        line(armed + kArmSteps, "red-weapon", "up");
        bool forward = false;
        for (int step = armed + kArmSteps + 5; step < armed + kAbilityRoundSteps - kSwingEvery; step += kSwingEvery) {
            line(step, "blue-weapon", forward ? "0.24 0.05" : "-0.24 0.05");
            line(step, "red-weapon", forward ? "-0.24 0.05" : "0.24 0.05");
            forward = !forward;
        }
        line(armed + kAbilityRoundSteps - kSwingEvery, "blue-weapon", "0 0");
        line(armed + kAbilityRoundSteps - kSwingEvery, "red-weapon", "0 0");
    }
    return text;
}

}  // namespace ka::bench
