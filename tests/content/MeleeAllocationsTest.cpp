#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "../../bench/AllocationCounter.h"
#include "Harness.h"
#include "app/InputScript.h"
#include "app/InputScriptFeeder.h"
#include "content/GameScenes.h"
#include "platform/GameFieldRegistry.h"
#include "state/GameManagerFields.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/WeaponTally.h"

namespace ka {
namespace {

// Both fighters hold the same melee weapon, close in, and arm and release their weapon sticks
// round after round, swinging at each other in between; a round is long enough for the sword's
// and hammer's gauges to fill again. The first round puts every effect object to use once; in
// the rounds after it the abilities fire again and a step allocates nothing.
constexpr int kCloseInSteps = 110;
constexpr int kRoundSteps = 240;
constexpr int kArmSteps = 20;
constexpr int kSwingEvery = 12;
constexpr int kRounds = 3;

std::string script() {
    std::string text;
    auto line = [&](int step, const char* stick, const char* value) {
        text += std::to_string(step) + " " + stick + " " + value + "\n";
    };
    line(0, "blue-move", "0.25 0");
    line(0, "red-move", "-0.25 0");
    line(kCloseInSteps, "blue-move", "up");
    line(kCloseInSteps, "red-move", "up");
    for (int round = 0; round < kRounds; ++round) {
        int armed = kCloseInSteps + round * kRoundSteps;
        line(armed, "blue-weapon", "0.24 0.05");
        line(armed, "red-weapon", "-0.24 0.05");
        line(armed + kArmSteps, "blue-weapon", "up");
        line(armed + kArmSteps, "red-weapon", "up");
        bool forward = false;
        for (int step = armed + kArmSteps + 5; step < armed + kRoundSteps - kSwingEvery; step += kSwingEvery) {
            line(step, "blue-weapon", forward ? "0.24 0.05" : "-0.24 0.05");
            line(step, "red-weapon", forward ? "-0.24 0.05" : "0.24 0.05");
            forward = !forward;
        }
        line(armed + kRoundSteps - kSwingEvery, "blue-weapon", "0 0");
        line(armed + kRoundSteps - kSwingEvery, "red-weapon", "0 0");
    }
    return text;
}

class MeleeAllocations : public testing::TestWithParam<int> {};

TEST_P(MeleeAllocations, AbilitiesFireWithoutAllocating) {
    test::Harness h;
    registerGameScenes(h.registry());
    GameFieldRegistry fields;
    GameManagerFields::registerAll(fields);
    fields.set(h.engine(), "map", "14");
    fields.set(h.engine(), "weaponB", std::to_string(GetParam()));
    fields.set(h.engine(), "weaponR", std::to_string(GetParam()));
    std::string error;
    InputScript input = InputScript::parse(script(), "melee", error);
    ASSERT_TRUE(error.empty()) << error;
    InputScriptFeeder feeder(input);
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.engine().setFrontEnd(&feeder);
    h.steps(kCloseInSteps + kRoundSteps);

    WeaponTally* tally = WeaponTally::of(h.scene());
    ASSERT_NE(tally, nullptr);
    int releasedBefore = tally->side(false).abilitiesReleased + tally->side(true).abilitiesReleased;
    long before = bench::allocationCount();
    {
        // The counter counts in this program (a zero below is not a counter left out).
        std::vector<int> probe(1);
        ASSERT_GT(bench::allocationCount(), before);
    }
    before = bench::allocationCount();
    h.steps(kRoundSteps * (kRounds - 1));
    long allocations = bench::allocationCount() - before;
    h.engine().setFrontEnd(nullptr);
    EXPECT_EQ(allocations, 0) << "heap allocations in " << kRoundSteps * (kRounds - 1) << " steps";
    int released = tally->side(false).abilitiesReleased + tally->side(true).abilitiesReleased - releasedBefore;
    EXPECT_GE(released, 2) << "the abilities fired again while counted";
    EXPECT_EQ(h.engine().sceneLoads(), 1) << "the bout is still on";
}

INSTANTIATE_TEST_SUITE_P(Melee, MeleeAllocations, testing::Values(1, 2, 9, 10, 14, 17, 18, 19, 24),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(WeaponCatalogue::find(info.param)->behaviour);
                         });

}  // namespace
}  // namespace ka
