#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "../../bench/AllocationCounter.h"
#include "Harness.h"
#include "app/InputScript.h"
#include "app/InputScriptFeeder.h"
#include "content/GameScenes.h"
#include "platform/GameFieldRegistry.h"
#include "platform/audio/SilentAudio.h"
#include "state/GameManagerFields.h"
#include "state/SurvivalRecord.h"

namespace ka {
namespace {

// The fight scene played from a script: blue walks up to red and swings its weapon stick, hits
// land, sparks fly and sounds play. Once the fight is under way, a step allocates nothing.
TEST(FightAllocationsTest, AScriptedFightStepsWithoutAllocating) {
    constexpr int kWarmUpSteps = 150;  // the walk and the freeze at the start
    constexpr int kCountedSteps = 450; // the swings and their hits
    test::Harness h;
    registerGameScenes(h.registry());
    GameFieldRegistry fields;
    GameManagerFields::registerAll(fields);
    fields.set(h.engine(), "map", "14");
    fields.set(h.engine(), "weaponB", "2");
    std::string error;
    InputScript script = InputScript::load(std::filesystem::path(KA_TOOLS_DIR) / "duel_walk.input", error);
    ASSERT_TRUE(error.empty()) << error;
    InputScriptFeeder feeder(script);
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.engine().setFrontEnd(&feeder);
    h.steps(kWarmUpSteps);

    const auto& plays = dynamic_cast<SilentAudio&>(h.engine().audio()).plays();
    size_t playsBefore = plays.size();
    long before = bench::allocationCount();
    h.steps(kCountedSteps);
    long allocations = bench::allocationCount() - before;
    h.engine().setFrontEnd(nullptr);
    EXPECT_EQ(allocations, 0) << "heap allocations in " << kCountedSteps << " steps of a fight";
    EXPECT_GT(plays.size(), playsBefore + 3) << "the swings landed and sounded";
    EXPECT_EQ(h.engine().sceneLoads(), 1) << "the bout is still on";
}

}  // namespace
}  // namespace ka

namespace ka {
namespace {

// Survival with a computer blue at level 9 hunting both kinds of creature: spawns, knock-outs,
// removals, reuses and bites allocate nothing.
TEST(FightAllocationsTest, ASurvivalGameStepsWithoutAllocating) {
    constexpr int kWarmUpSteps = 300;
    constexpr int kCountedSteps = 900;
    test::Harness h(6);  // a game whose player lasts the counted steps (game over writes the best score)
    registerGameScenes(h.registry());
    GameFieldRegistry fields;
    GameManagerFields::registerAll(fields);
    for (auto [field, value] : {std::pair{"Survival", "true"}, {"OnePlayer", "true"}, {"ComputerB", "true"}, {"AiLevelB", "9"}}) {
        ASSERT_EQ(fields.set(h.engine(), field, value), "") << field;
    }
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.steps(kWarmUpSteps);
    long before = bench::allocationCount();
    h.steps(kCountedSteps);
    long allocations = bench::allocationCount() - before;
    EXPECT_EQ(allocations, 0) << "heap allocations in " << kCountedSteps << " steps of survival";
    EXPECT_EQ(h.engine().sceneLoads(), 1) << "no fall ended the game";
    auto* record = h.scene().findComponent<SurvivalRecord>();
    ASSERT_NE(record, nullptr);
    EXPECT_GT(record->ragdollKnockedOut, 0);
    EXPECT_GT(record->wingedKnockedOut, 0);
}

}  // namespace
}  // namespace ka
