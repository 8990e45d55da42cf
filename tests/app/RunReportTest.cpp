/*
 * Checks the run report in two ways: built directly from an engine with a section of the test's
 * own, and printed by the headless launcher behind its world-hash lines. Each test works in a data
 * folder named after the process id and removes it when its runs are over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <regex>
#include <sstream>
#include "app/GameRegistries.h"
#include "app/Launcher.h"
#include "app/RunReport.h"
#include "content/GameScenes.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/Log.h"
#include "platform/ReportSections.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"

namespace ka {
namespace {

TEST(RunReport, SandboxSceneHeadlessRun) {
    registerGameScenes(SceneRegistry::game());
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / ("knockabout-demo-" + std::to_string(::getpid()));
    Log::clear();
    nlohmann::json report;
    {
        Engine engine({.seed = 5, .dataDir = dataDir, .scenes = &SceneRegistry::game()});
        ASSERT_TRUE(engine.loadSceneNow("Sandbox"));
        engine.runSteps(30);
        // The log is shared by the whole process and loading may already have written to it, so
        // the test counts from here. Echo is switched off only around the two lines, which still
        // have to be counted.
        std::size_t linesBefore = Log::count();
        Log::setEcho(false);
        Log::info("one");
        Log::info("two");
        Log::setEcho(true);
        ReportSections sections;
        sections.add("physics", [](Engine& e) { return nlohmann::json{{"time", e.time()}}; });
        // Built while the engine is alive; the plain JSON value outlives it and is checked further
        // after the block.
        report = RunReport(sections).build(engine);
        EXPECT_EQ(report["log_lines"], linesBefore + 2);
        std::size_t live = 0;
        // Objects waiting to be destroyed are still in the list but must not be reported.
        for (const auto& o : engine.scene().objects()) live += o->destroyPending() ? 0 : 1;
        EXPECT_EQ(report["objects"], live);
        EXPECT_GT(live, 0u);
    }
    std::filesystem::remove_all(dataDir);
    EXPECT_EQ(report["scene"], "Sandbox");
    EXPECT_EQ(report["steps"], 30);
    EXPECT_EQ(report["seed"], 5);
    // Thirty steps of 0.02 seconds make 0.6.
    EXPECT_NEAR(report["physics"]["time"].get<double>(), 0.6, 1e-9);
}

// The hash lines of a run and of a shorter run of the same fight agree step for step, and the last
// is the report's world_hash.
TEST(RunReport, HashEveryPrintsTheWorldHashAtEachSliceAndTheLastStep) {
    GameRegistries::registerAll();
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / ("knockabout-hash-" + std::to_string(::getpid()));
    auto run = [&](int steps) {
        std::ostringstream out, err;
        // The report goes to "-", so it lands in the same stream as the hash lines, after them.
        int status = Launcher(SceneRegistry::game(), GameFieldRegistry::game(), ReportSections::game())
                         .run({"--headless", "--scene", "GamePlay", "--set", "map=14", "--computer", "both", "--data-dir",
                               dataDir.string(), "--steps", std::to_string(steps), "--hash-every", "40", "--report", "-"},
                              out, err);
        EXPECT_EQ(status, 0) << err.str();
        return out.str();
    };
    std::string longer = run(100), shorter = run(80);
    std::filesystem::remove_all(dataDir);

    std::regex line("step (\\d+) world_hash ([0-9a-f]{16})\n");
    std::vector<std::pair<std::string, std::string>> lines;
    for (std::sregex_iterator it(longer.begin(), longer.end(), line), end; it != end; ++it) lines.emplace_back((*it)[1], (*it)[2]);
    // Steps 40 and 80 are slices; 100 is no multiple of 40 and is printed because it is the last
    // step.
    ASSERT_EQ(lines.size(), 3u) << longer;
    EXPECT_EQ(lines[0].first, "40");
    EXPECT_EQ(lines[1].first, "80");
    EXPECT_EQ(lines[2].first, "100");
    EXPECT_NE(lines[0].second, lines[1].second) << "the fight moves";
    // In the shorter run step 80 is both a slice and the last step, so this also demands that it
    // is printed once and not twice.
    EXPECT_EQ(shorter.substr(0, shorter.find('{')), longer.substr(0, longer.find("step 100")));
    // The first brace starts the report, which holds as long as no hash line contains one.
    nlohmann::json report = nlohmann::json::parse(longer.substr(longer.find('{')));
    EXPECT_EQ(report["world_hash"], lines[2].second);
}

}  // namespace
}  // namespace ka
