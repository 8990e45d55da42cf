/*
 * Drives the fight scene with scripted touches, a held key and a game pad, and checks that a
 * recording of that input plays back to the same fight. The input passes through nested front
 * ends: a recorder wraps a touch-script feeder, which wraps a simulated player, which wraps the
 * desktop key and pad mapping. The headless launcher then replays the recording, and reports and
 * scripts are compared as text. The other tests cut a recording short in a child process, pull a
 * pad out in mid match, and check the key and stick mapping on plain values.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include "app/DesktopSticks.h"
#include "app/GameRegistries.h"
#include "app/InputScript.h"
#include "app/InputScriptFeeder.h"
#include "app/Launcher.h"
#include "app/RunReport.h"
#include "app/StickRecorder.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/ReportSections.h"
#include "platform/SceneRegistry.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/input/Input.h"

namespace ka {
namespace {

constexpr int kSteps = 1500;

// Builds a path only and creates nothing. The process id keeps test processes running side by side
// apart, while the same name gives the same path within one process, which the clean-up relies on.
std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("knockabout-replay-" + std::to_string(::getpid()) + "-" + name);
}

// Presses keys and works a game pad on a timetable, like a player at the desktop.
class DeskPlayer : public FrontEnd {
public:
    // The inner front end may be null; it is not owned and must outlive this object.
    explicit DeskPlayer(FrontEnd* inner) : inner_(inner) {}
    void pollInput(Engine& engine) override {
        int step = static_cast<int>(engine.stepCount());
        Input& input = engine.input();
        // The pad is connected on the poll that sees step 0, so the player has to be installed
        // before the engine's first step; otherwise slot_ stays -1.
        if (step == 0) slot_ = input.pads().connect();
        // Blue walks right on the keyboard the whole run, into the pit again every bout.
        input.keys().setDown(Keys::fromName("D"), step >= 35);
        // Blue's weapon on the pad's right stick: pushed up and out, let go, again.
        input.pads().setStick(slot_, true, step % 90 < 60 ? Vec2{0.3f, 0.9f} : Vec2{});
        // Polled last, so the inner front end reads the keys and the stick as set for this step.
        if (inner_) inner_->pollInput(engine);
    }

private:
    FrontEnd* inner_;
    int slot_ = -1;
};

// Keeps only the fight, so that other report entries cannot spoil the comparison. Both keys must
// be present, because operator[] on a const json object does not add a missing one.
nlohmann::json fightOf(const nlohmann::json& report) { return {{"fighters", report["fighters"]}, {"match", report["match"]}}; }

TEST(ReplayTest, ARecordedRunOfTouchesKeysAndAPadPlaysBackBitForBit) {
    GameRegistries::registerAll();
    std::filesystem::path recording = scratch("run.input");
    std::filesystem::path touches = scratch("touches.input");
    // Red's movement under a finger: a step forward now and then.
    std::ofstream(touches) << "40 red-move -0.2 0\n120 red-move up\n400 red-move 0.1 0\n480 red-move up\n";

    nlohmann::json played;
    {
        Engine engine({.seed = 7, .dataDir = scratch("data-a"), .scenes = &SceneRegistry::game()});
        // Set before the scene is loaded and handed to the recorder as well: the replay gets
        // neither a seed nor a field on its command line and has to take both from the recording.
        std::vector<std::pair<std::string, std::string>> fields{{"map", "13"}, {"HealthBar", "true"}};
        for (const auto& [field, value] : fields) GameFieldRegistry::game().set(engine, field, value);
        engine.loadSceneNow("GamePlay");
        std::string error;
        InputScript script = InputScript::load(touches, error);
        ASSERT_EQ(error, "");
        DesktopSticks desk(engine.settings(), nullptr);
        DeskPlayer player(&desk);
        InputScriptFeeder fingers(script, &player);
        // Each front end holds a pointer to one declared before it, so they are destroyed in a
        // valid order. The recorder watches two sets of fingers, the desk's and the touch
        // script's.
        StickRecorder recorder(recording, 7, fields, {&desk.fingers(), &fingers.fingers()}, &fingers);
        engine.setFrontEnd(&recorder);
        // As the headless run does: that many physics steps, the panels after bouts in between.
        engine.runPhysicsSteps(kSteps);
        // The engine was declared first and outlives the recorder, so it must let go of the
        // pointer before this block ends.
        engine.setFrontEnd(nullptr);
        played = RunReport(ReportSections::game()).build(engine);
    }
    ASSERT_GE(played["match"]["bouts"].size(), 3u) << "the run spans three bout reloads";

    std::filesystem::path report = scratch("replay.json");
    std::ostringstream out, err;
    // A second data folder keeps the replay from seeing anything the live run stored. Recording
    // the replay in turn lets the two scripts be compared.
    int status = Launcher(SceneRegistry::game(), GameFieldRegistry::game(), ReportSections::game())
                     .run({"--headless", "--scene", "GamePlay", "--data-dir", scratch("data-b").string(), "--input",
                           recording.string(), "--steps", std::to_string(kSteps), "--report", report.string(),
                           "--record", scratch("again.input").string()},
                          out, err);
    ASSERT_EQ(status, 0) << err.str();
    nlohmann::json replayed = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(replayed["seed"], 7) << "the recording gives the seed";
    // The library prints a finite floating-point number with enough digits to read it back
    // exactly, so equal text means equal values.
    EXPECT_EQ(fightOf(replayed).dump(), fightOf(played).dump());
    auto text = [](const std::filesystem::path& file) {
        std::ostringstream all;
        all << std::ifstream(file).rdbuf();
        return all.str();
    };
    EXPECT_EQ(text(scratch("again.input")), text(recording)) << "the replay, recorded, is the same script";
    for (const auto& path : {recording, scratch("again.input"), touches, report, scratch("data-a"), scratch("data-b")}) {
        std::filesystem::remove_all(path);
    }
}

// A recording that cannot be written whole fails the run, even once its first lines went out:
// here a file-size limit cuts it after its first kilobyte.
TEST(ReplayDeathTest, ARecordingCutShortFailsTheRun) {
    GameRegistries::registerAll();
    const std::filesystem::path recording = scratch("cut.input");
    // EXPECT_EXIT runs this in a child process, so neither the size limit nor the ignored signal
    // reaches the other tests.
    auto recordUnderTheLimit = [&] {
        constexpr rlim_t kLimit = 1024;
        rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the launcher can turn into an exit status.
        std::signal(SIGXFSZ, SIG_IGN);
        std::ostringstream out, err;
        int status = Launcher(SceneRegistry::game(), GameFieldRegistry::game(), ReportSections::game())
                         .run({"--headless", "--scene", "GamePlay", "--set", "map=14", "--data-dir",
                               scratch("data-cut").string(), "--input", std::string(KA_TOOLS_DIR) + "/duel_walk.input",
                               "--steps", "600", "--record", recording.string()},
                              out, err);
        // The launcher wrote to a string stream, but EXPECT_EXIT matches what the child puts on
        // its real stderr.
        std::fputs(err.str().c_str(), stderr);
        std::_Exit(status);
    };
    EXPECT_EXIT(recordUnderTheLimit(), testing::ExitedWithCode(1), "error: " + recording.string() + ": cannot be written\n");
    // Bytes up to the limit are still written, so a size of exactly 1024 shows that the recording
    // had begun and was stopped midway.
    EXPECT_EQ(std::filesystem::file_size(recording), 1024u) << "the limit was met after the header";
    std::filesystem::remove_all(recording);
    std::filesystem::remove_all(scratch("data-cut"));
}

TEST(ReplayTest, APadWalksBlueAndPullingItOutMidMatchLetsGo) {
    GameRegistries::registerAll();
    Engine engine({.seed = 3, .dataDir = scratch("data-pad"), .scenes = &SceneRegistry::game()});
    GameFieldRegistry::game().set(engine, "map", "14");
    engine.loadSceneNow("GamePlay");
    DesktopSticks desk(engine.settings(), nullptr);
    engine.setFrontEnd(&desk);
    Input& input = engine.input();
    int slot = input.pads().connect();
    // False picks the left stick, where DeskPlayer's true picks the right one. The stick is never
    // centred again, so the release checked below can only come from the pad being gone.
    input.pads().setStick(slot, false, {1, 0});
    auto blueTorsoX = [&] { return engine.scene().find("Corps")->transform().position().x; };
    engine.runSteps(40);
    float before = blueTorsoX();
    engine.runSteps(80);
    EXPECT_GT(blueTorsoX() - before, 1.0f) << "the left stick walks blue";
    EXPECT_TRUE(desk.fingers().held(InputScript::Stick::BlueMove));
    input.pads().disconnect(slot);
    engine.runSteps(3);
    EXPECT_FALSE(desk.fingers().held(InputScript::Stick::BlueMove)) << "the finger lifts with the pad gone";
    engine.runSteps(50);
    engine.setFrontEnd(nullptr);
    std::filesystem::remove_all(scratch("data-pad"));
}

TEST(ReplayTest, KeysAndPadSticksGiveTheirDirections) {
    Keys keys;
    DesktopSticks::Binding wasd{Keys::fromName("W"), Keys::fromName("A"), Keys::fromName("S"), Keys::fromName("D")};
    struct Case {
        std::vector<const char*> held;
        std::optional<Vec2> value;
    };
    // A diagonal keeps the length of a single key's push: 0.25 / sqrt(2) is about 0.177 on each
    // axis.
    const float d = 0.25f / std::sqrt(2.0f);
    // No key gives no value at all, whereas A and D together cancel out to a zero that is present:
    // the stick is held, but centred.
    const Case cases[] = {
        {{}, std::nullopt},       {{"D"}, Vec2{0.25f, 0}},   {{"W", "A"}, Vec2{-d, d}},
        {{"A", "D"}, Vec2{0, 0}}, {{"S"}, Vec2{0, -0.25f}},
    };
    for (const Case& c : cases) {
        Keys now;
        for (const char* name : c.held) now.setDown(Keys::fromName(name), true);
        now.beginFrame();
        std::optional<Vec2> value = DesktopSticks::fromKeys(now, wasd);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.held.size();
        if (value) {
            EXPECT_NEAR(value->x, c.value->x, 1e-6f);
            EXPECT_NEAR(value->y, c.value->y, 1e-6f);
        }
    }
    EXPECT_FALSE(DesktopSticks::fromPadStick({0.1f, 0.1f})) << "inside the dead zone";
    EXPECT_NEAR(DesktopSticks::fromPadStick({1, 0})->x, 0.25f, 1e-6f);
    // This fits a straight ramp from 0.2 to 1: (0.6 - 0.2) / (1 - 0.2) is 0.5, and half of the
    // full 0.25 is 0.125.
    EXPECT_NEAR(DesktopSticks::fromPadStick({0.6f, 0})->x, 0.125f, 1e-6f);
}

}  // namespace
}  // namespace ka
