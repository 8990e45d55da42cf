/*
 * Loads the Sandbox scene into an engine, runs thirty steps and builds a JSON report while the
 * engine is alive. Most fields are compared once the engine has been destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include "app/RunReport.h"
#include "content/GameScenes.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ReportSections.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"

namespace ka {
namespace {

TEST(RunReport, SandboxSceneHeadlessRun) {
    registerGameScenes(SceneRegistry::game());
    // The process id in the name keeps runs going on at the same time out of each other's data.
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / ("knockabout-demo-" + std::to_string(::getpid()));
    Log::clear();
    // Declared outside the block so that it outlives the engine, whose data folder is removed only
    // after the engine is gone.
    nlohmann::json report;
    {
        Engine engine({.seed = 5, .dataDir = dataDir, .scenes = &SceneRegistry::game()});
        ASSERT_TRUE(engine.loadSceneNow("Sandbox"));
        engine.runSteps(30);
        // Counted after the run, so whatever loading and stepping logged does not matter. The two
        // messages must count even though echo is off.
        std::size_t linesBefore = Log::count();
        Log::setEcho(false);
        Log::info("one");
        Log::info("two");
        Log::setEcho(true);
        ReportSections sections;
        sections.add("physics", [](Engine& e) { return nlohmann::json{{"time", e.time()}}; });
        report = RunReport(sections).build(engine);
        EXPECT_EQ(report["log_lines"], linesBefore + 2);
        std::size_t live = 0;
        for (const auto& o : engine.scene().objects()) live += o->destroyPending() ? 0 : 1;
        EXPECT_EQ(report["objects"], live);
        EXPECT_GT(live, 0u);
    }
    std::filesystem::remove_all(dataDir);
    EXPECT_EQ(report["scene"], "Sandbox");
    EXPECT_EQ(report["steps"], 30);
    EXPECT_EQ(report["seed"], 5);
    EXPECT_NEAR(report["physics"]["time"].get<double>(), 0.6, 1e-9);
}

}  // namespace
}  // namespace ka
