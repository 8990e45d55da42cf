/*
 * Plays bouts without a window and checks the JSON report that the launcher prints. One helper
 * gathers the registries and arguments, runs the launcher and parses its output; a second adds an
 * input script to that, while the computer players are asked for by arguments of their own. The
 * tests read the match and weapons sections, so their figures depend on the script, on the field
 * values passed in and on a step count long enough for what they look for.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include "Harness.h"
#include "app/Launcher.h"
#include "content/GameScenes.h"
#include "content/report/FightersReport.h"
#include "platform/GameFieldRegistry.h"
#include "platform/ReportSections.h"
#include "platform/SceneRegistry.h"
#include "state/GameBegin.h"
#include "state/GameManagerFields.h"
#include "state/MatchReport.h"
#include "weapons/WeaponTally.h"

namespace ka {
namespace {

// A headless run of the fight scene through the real command line, with its report.
nlohmann::json fightRun(std::vector<std::string> extra, const std::vector<std::string>& settings, int steps) {
    // Serves only to provide a data directory, which has to exist until the run is over. The run
    // itself uses the registries made below.
    test::Harness scratch;
    SceneRegistry scenes;
    registerGameScenes(scenes);
    GameFieldRegistry fields;
    GameManagerFields::registerAll(fields);
    ReportSections sections;
    registerFightersReport(sections);
    GameBegin::registerReport(sections);
    MatchReport::registerReport(sections);
    WeaponTally::registerReport(sections);
    std::vector<std::string> args{"--headless", "--scene", "GamePlay", "--data-dir", scratch.dataDir().string(),
                                  "--steps", std::to_string(steps), "--report", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    // Each setting becomes two arguments: "map=14" is passed as --set followed by map=14.
    for (const std::string& s : settings) {
        args.push_back("--set");
        args.push_back(s);
    }
    std::ostringstream out, err;
    int status = Launcher(scenes, fields, sections).run(args, out, err);
    // ASSERT cannot be used in a function that returns a value. After a failed run the parse below
    // is still reached, and it throws if the output is not JSON.
    EXPECT_EQ(status, 0) << err.str();
    return nlohmann::json::parse(out.str());
}

// A whole bout played headless from a script in tools/.
nlohmann::json scriptedRun(const std::string& script, std::vector<std::string> settings, int steps) {
    return fightRun({"--input", std::string(KA_TOOLS_DIR) + "/" + script}, settings, steps);
}

TEST(ScriptedBout, BlueWalksToRedAndHammersItOutAndTheNextBoutKeepsTheScore) {
    constexpr int kSteps = 1400;
    // Red holds a gun: a dagger held out parries the hammer and stabs a blue that walks onto it.
    nlohmann::json report =
        scriptedRun("duel_walk.input", {"map=14", "weaponB=2", "weaponR=4", "HealthBar=true"}, kSteps);
    const nlohmann::json& match = report["match"];
    ASSERT_EQ(match["bouts"].size(), 1u);
    const nlohmann::json& bout = match["bouts"][0];
    EXPECT_EQ(bout["winner"], "blue");
    EXPECT_EQ(bout["how"], "knockout");
    EXPECT_EQ(bout["arena"], 14);
    EXPECT_EQ(bout["weaponB"], 2);
    int ended = bout["step"];
    // With 1400 steps the bout has to end by step 1201: 1201 + 198 = 1399 still lies inside the
    // run.
    EXPECT_LT(ended + 198, kSteps) << "the reload comes 198 steps after the end";
    EXPECT_EQ(report["scene_loads"], 2) << "the fight scene was loaded again for the next bout";
    EXPECT_EQ(match["GaucheVictory"], 1) << "the counter survives the reload";
    EXPECT_EQ(match["DroiteVictory"], 0);

    // What each side's weapon did, summed over the bout and the reloaded scene after it.
    const nlohmann::json& weapons = report["weapons"];
    ASSERT_EQ(weapons.size(), 2u);
    const nlohmann::json& hammer = weapons[0];
    EXPECT_EQ(hammer["side"], "blue");
    EXPECT_EQ(hammer["index"], 2);
    EXPECT_EQ(hammer["name"], "Hammer");
    EXPECT_EQ(hammer["abilities_released"], 0) << "the script only swings";
    EXPECT_GE(hammer["hits_landed"], 5) << "a knock-out takes several blows";
    // A full bar is 1.0. The figure is a sum of separate blows in floating point, hence the small
    // tolerance.
    EXPECT_NEAR(hammer["health_taken"].get<float>(), 1.0f, 1e-4f) << "the whole bar, never more";
    EXPECT_GT(hammer["largest_push"].get<float>(), 100.0f);
    EXPECT_EQ(weapons[1]["side"], "red");
    EXPECT_EQ(weapons[1]["name"], "Gun");
    // The run holds this bout and the start of the next one: each gives at most the whole bar.
    EXPECT_LE(weapons[1]["health_taken"].get<float>(), 2.0f);
}

TEST(ScriptedBout, TwoSwordsMeetAndBothSidesCountTheirClashes) {
    // At 0.02 seconds a step, 600 steps are 12 seconds. No winner is asked for, only that each
    // side has counted a clash.
    nlohmann::json report = scriptedRun("sword_clash.input", {"map=14", "weaponB=1", "weaponR=1"}, 600);
    const nlohmann::json& weapons = report["weapons"];
    ASSERT_EQ(weapons.size(), 2u);
    for (const nlohmann::json& side : weapons) {
        EXPECT_EQ(side["name"], "Sword");
        EXPECT_GT(side["clashes"].get<int>(), 0) << side["side"];
    }
}

TEST(ScriptedBout, BlueWalksIntoThePitAndRedWinsByAFall) {
    nlohmann::json report = scriptedRun("fallout_pit.input", {"map=13"}, 400);
    const nlohmann::json& bouts = report["match"]["bouts"];
    ASSERT_EQ(bouts.size(), 1u);
    EXPECT_EQ(bouts[0]["winner"], "red");
    EXPECT_EQ(bouts[0]["how"], "fall");
    // DroiteVictory counts red's wins and nombreParty the bouts played, so one fall must raise
    // both to 1.
    EXPECT_EQ(report["match"]["DroiteVictory"], 1);
    EXPECT_EQ(report["match"]["nombreParty"], 1);
}

TEST(ScriptedBout, TwoComputersFightItOutAndTheBoutGivesItsLengthAndLevels) {
    nlohmann::json report = fightRun({"--computer", "both", "--computer-levels", "9,4"},
                                     {"map=14", "weaponB=2", "weaponR=2", "HealthBar=true"}, 1500);
    const nlohmann::json& bouts = report["match"]["bouts"];
    ASSERT_GE(bouts.size(), 1u) << "two computers end a bout well within 30 s";
    const nlohmann::json& bout = bouts[0];
    // The levels come back in the order in which the command line gave them.
    EXPECT_EQ(bout["levels"], (nlohmann::json{9, 4}));
    // The tolerance is a little over one step: a bout that ends at step 500 must report between
    // 9.97 and 10.03 seconds.
    EXPECT_NEAR(bout["seconds"].get<double>(), bout["step"].get<double>() * 0.02, 0.03);

    nlohmann::json human = scriptedRun("duel_walk.input", {"map=14", "weaponB=2", "weaponR=12", "HealthBar=true"}, 1300);
    // Without computers there are no levels, yet the list keeps its two places and holds null in
    // each, not zero.
    EXPECT_EQ(human["match"]["bouts"][0]["levels"], (nlohmann::json{nullptr, nullptr}));
}

}  // namespace
}  // namespace ka
