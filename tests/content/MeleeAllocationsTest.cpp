/*
 * Plays a fight with one weapon on both sides and checks that the rounds of abilities after the
 * first take nothing from the heap. The weapon index is the test parameter; it goes into the
 * game's fields before the scene loads, and an input script is then fed in through the engine's
 * front end. Both the allocation counter and the weapons' tally are read around the counted steps,
 * so a zero passes only if abilities were released during them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "../../bench/AbilityRounds.h"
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

// The first round of abilities puts every effect object to use once; in the rounds after it the
// abilities fire again and a step allocates nothing.
constexpr int kRounds = 3;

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
    InputScript input = InputScript::parse(bench::abilityRoundsScript(kRounds), "melee", error);
    ASSERT_TRUE(error.empty()) << error;
    InputScriptFeeder feeder(input);
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.engine().setFrontEnd(&feeder);
    // The closing in and one whole round stay uncounted, which leaves kRounds - 1 = 2 rounds for
    // the measurement.
    h.steps(bench::kAbilityCloseInSteps + bench::kAbilityRoundSteps);

    WeaponTally* tally = WeaponTally::of(h.scene());
    ASSERT_NE(tally, nullptr);
    int releasedBefore = tally->side(false).abilitiesReleased + tally->side(true).abilitiesReleased;
    long before = bench::allocationCount();
    {
        // The counter counts in this program (a zero below is not a counter left out).
        std::vector<int> probe(1);
        ASSERT_GT(bench::allocationCount(), before);
    }
    // Read afresh, since the probe above has itself raised the count.
    before = bench::allocationCount();
    h.steps(bench::kAbilityRoundSteps * (kRounds - 1));
    // Taken before the checks below, whose messages may allocate.
    long allocations = bench::allocationCount() - before;
    // The feeder is declared after the harness and so is destroyed first; the engine must let go
    // of it before that.
    h.engine().setFrontEnd(nullptr);
    EXPECT_EQ(allocations, 0) << "heap allocations in " << bench::kAbilityRoundSteps * (kRounds - 1) << " steps";
    int released = tally->side(false).abilitiesReleased + tally->side(true).abilitiesReleased - releasedBefore;
    EXPECT_GE(released, 2) << "the abilities fired again while counted";
    EXPECT_EQ(h.engine().sceneLoads(), 1) << "the bout is still on";
}

INSTANTIATE_TEST_SUITE_P(Melee, MeleeAllocations, testing::Values(1, 2, 9, 10, 14, 17, 18, 19, 20, 24),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(WeaponCatalogue::find(info.param)->behaviour);
                         });

}  // namespace
}  // namespace ka
