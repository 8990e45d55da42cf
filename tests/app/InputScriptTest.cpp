/*
 * Checks scripted stick, press and key input, from its text form up to fighters that walk. Text
 * goes through InputScript::parse and a file through InputScript::load; both report a failure by
 * filling an error string and returning a script with no changes. The later tests hand a parsed
 * script to an InputScriptFeeder, set as the engine's front end, and read the outcome from the
 * on-screen pads and the fighters' torsos. There the fields are set before the scene loads, and
 * the front end is cleared before the feeder is destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Launcher.h"
#include "app/InputScript.h"
#include "app/InputScriptFeeder.h"
#include "app/StickFingers.h"
#include "content/FighterPrefab.h"
#include "content/GameScenes.h"
#include "fighter/TouchJoystick.h"
#include "platform/GameFieldRegistry.h"
#include "platform/GameObject.h"
#include "platform/ReportSections.h"
#include "platform/SceneRegistry.h"
#include "platform/physics/RigidBody.h"
#include "state/GameManagerFields.h"
#include "Harness.h"

namespace ka {
namespace {

using Stick = InputScript::Stick;

// The whole message is compared, so its wording and line number are part of what callers can rely
// on. A good line ahead of the bad one is dropped too: when step 9 follows step 10, the script
// comes back empty instead of holding step 10.
TEST(InputScriptTest, MalformedLinesStopAtTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"x blue-move 0 0", "duel.input:1: step 'x' is not a whole number (0 or more)"},
        {"-3 blue-move 0 0", "duel.input:1: step '-3' is not a whole number (0 or more)"},
        {"2.5 blue-move 0 0", "duel.input:1: step '2.5' is not a whole number (0 or more)"},
        {"# warm-up\n\n4 green-move 0 0", "duel.input:3: unknown stick 'green-move' (blue-move, blue-weapon, red-move, red-weapon)"},
        {"4 red-weapon 0.1 north", "duel.input:1: 'north' is not a number"},
        {"4 red-weapon nan 0", "duel.input:1: 'nan' is not a number"},
        {"4 red-weapon 0.1", "duel.input:1: '0.1' is neither 'up' nor an X Y pair"},
        {"4 red-weapon", "duel.input:1: expected 'STEP STICK X Y', 'STEP STICK up', 'STEP press X Y', 'STEP release X Y' or 'STEP key NAME'"},
        {"4 red-weapon 0 0 0", "duel.input:1: expected 'STEP STICK X Y', 'STEP STICK up', 'STEP press X Y', 'STEP release X Y' or 'STEP key NAME'"},
        {"4 blue-move 0.2 0.2", "duel.input:1: the value (0.2, 0.2) is longer than the stick's 0.25"},
        {"10 blue-move 0 0\n9 red-move 0 0", "duel.input:2: step 9 comes after step 10"},
        {"1 \x1b]0;owned\x07\x1b[2J 0 0", "duel.input:1: unknown stick '\\x1b]0;owned\\x07\\x1b[2J' (blue-move, blue-weapon, red-move, red-weapon)"},
        {"0 blue-move 0 0\r\n1 blue-move 0 0\r\n2 blue-kick 0 0\r\n", "duel.input:3: unknown stick 'blue-kick' (blue-move, blue-weapon, red-move, red-weapon)"},
        {"5 press 0.5", "duel.input:1: expected 'STEP press X Y'"},
        {"5 release 0.5 1.5", "duel.input:1: the point (0.5, 1.5) is off the screen (fractions 0 to 1)"},
        {"5 press -0.1 0", "duel.input:1: the point (-0.1, 0) is off the screen (fractions 0 to 1)"},
        {"5 press inf 0", "duel.input:1: 'inf' is not a number"},
        {"5 key", "duel.input:1: expected 'STEP STICK X Y', 'STEP STICK up', 'STEP press X Y', 'STEP release X Y' or 'STEP key NAME'"},
        {"5 key Hyper", "duel.input:1: 'Hyper' names no key (back, or a key such as P or F1)"},
        {"5 key back 2", "duel.input:1: expected 'STEP key NAME'"},
    };
    for (const Case& c : cases) {
        std::string error;
        InputScript script = InputScript::parse(c.text, "duel.input", error);
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_TRUE(script.changes().empty()) << c.text;
    }
}

// Only a regular file of bounded size is read as a script: anything else is one line naming it.
TEST(InputScriptTest, WhatIsNotAReadableRegularFileIsRefused) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // The removal clears what an earlier process with the same id may have left, since an existing
    // entry would make mkfifo and the symlink fail.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("knockabout-scripts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Opening a FIFO for reading normally blocks until a writer comes, so a load that simply
    // opened it would hang here instead of failing.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    // The file begins with a valid line and is then stretched to one byte over the limit, so its
    // size alone is the reason to refuse it.
    std::ofstream(folder / "huge") << "0 blue-move 0 0\n";
    std::filesystem::resize_file(folder / "huge", InputScript::kMaxFileBytes + 1);
    // The link's target is what counts, as the expected error calls it a device. /dev/zero has no
    // end, so reading it to the end would never return.
    std::filesystem::create_symlink("/dev/zero", folder / "endless");
    struct Case {
        std::filesystem::path file;
        std::string error;
    };
    // The newline in the last name is expected back as an escaped 0a byte, which keeps the message
    // on one line.
    const Case cases[] = {
        {"/nonexistent/duel.input", "/nonexistent/duel.input: cannot be read (does not exist)"},
        {folder, folder.string() + ": cannot be read (is a directory)"},
        {folder / "fifo", (folder / "fifo").string() + ": cannot be read (is a FIFO)"},
        {folder / "endless", (folder / "endless").string() + ": cannot be read (is a device)"},
        {folder / "huge", (folder / "huge").string() + ": cannot be read (is larger than " +
                              std::to_string(InputScript::kMaxFileBytes) + " bytes)"},
        {folder / "line\nbreak", (folder / "line").string() + "\\x0abreak: cannot be read (does not exist)"},
    };
    for (const Case& c : cases) {
        std::string error;
        InputScript script = InputScript::load(c.file, error);
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(script.changes().empty());
    }
    std::filesystem::remove_all(folder);
}

TEST(InputScriptTest, ABadScriptStopsTheProgramBeforeTheRun) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / ("knockabout-bad-" + std::to_string(::getpid()) + ".input");
    std::ofstream(file) << "0 blue-move 0.1 0\n5 blue-kick 0 0\n";
    SceneRegistry scenes;
    bool built = false;
    // The builder only notes that it ran, which tells whether the launcher got as far as loading a
    // scene.
    scenes.add("Only", 0, [&](Scene&) { built = true; });
    std::ostringstream out, err;
    // The first script line is good and the second is not, so a launcher that read lines only as
    // their steps came up would have built the scene by then. Status 2 with nothing built shows
    // that the script is read through beforehand.
    int status = Launcher(scenes, GameFieldRegistry{}, ReportSections{})
                     .run({"--headless", "--steps", "3", "--input", file.string()}, out, err);
    std::filesystem::remove(file);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.str(), "error: " + file.string() +
                             ":2: unknown stick 'blue-kick' (blue-move, blue-weapon, red-move, red-weapon)\n");
    EXPECT_FALSE(built);
}

// Six lines give four changes, since the comment line and the blank one yield none and a trailing
// comment is cut off. 0.2505 is over the cap of 0.25 by so little that it is accepted and
// shortened, unlike the 0.283 among the malformed lines.
TEST(InputScriptTest, ReadsChangesAroundCommentsAndHoldsValuesAtTheCap) {
    std::string error;
    InputScript script = InputScript::parse(
        "# blue walks\n"
        "  \n"
        "0 blue-move 0.25 0   # full right\n"
        "0 red-weapon -0.1 0.05\n"
        "7 blue-move 0 0.2505\n"
        "12 blue-move up\n",
        "walk.input", error);
    ASSERT_EQ(error, "");
    const auto& changes = script.changes();
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].step, 0);
    EXPECT_EQ(changes[0].stick, Stick::BlueMove);
    EXPECT_EQ(changes[0].value, (Vec2{0.25f, 0}));
    EXPECT_EQ(changes[1].stick, Stick::RedWeapon);
    EXPECT_EQ(changes[1].value, (Vec2{-0.1f, 0.05f}));
    // Within the tolerance the value is kept at the stick's own cap.
    ASSERT_TRUE(changes[2].value);
    EXPECT_FLOAT_EQ(changes[2].value->length(), TouchJoystick::kMaxInput);
    EXPECT_EQ(changes[3].step, 12);
    // 'up' is stored as no value at all, which is different from a stick value of zero.
    EXPECT_FALSE(changes[3].value);
}

// Changes that share a step keep their order in the text, so the press at 120 stays ahead of its
// release.
TEST(InputScriptTest, PressLinesReadAndWriteBackAsTheSameScript) {
    std::string error;
    const char* text = "3 blue-move 0.25 0\n120 press 0.406 0.41\n120 release 0.406 0.41\n121 key back\n121 key F1\n";
    InputScript script = InputScript::parse(text, "presses.input", error);
    ASSERT_EQ(error, "");
    const auto& changes = script.changes();
    ASSERT_EQ(changes.size(), 5u);
    EXPECT_EQ(changes[1].kind, InputScript::Kind::Press);
    EXPECT_EQ(changes[1].at, (Vec2{0.406f, 0.41f}));
    EXPECT_EQ(changes[2].kind, InputScript::Kind::Release);
    EXPECT_EQ(changes[3].kind, InputScript::Kind::Key);
    EXPECT_EQ(changes[3].key, "back");
    std::string written;
    // InputScript::text leaves out the step, so it is put in front here. The comparison also needs
    // numbers printed as short as they were typed: 0.406 has to come back as 0.406, not as the
    // longer digits of the nearest float.
    for (const auto& c : changes) written += std::to_string(c.step) + " " + InputScript::text(c) + "\n";
    EXPECT_EQ(written, text);
}

// The fight scene with the script played through the real pads.
class ScriptedFight {
public:
    // LeftUser is 0 in both modes, so OnePlayer is the one field that differs between them. The
    // feeder becomes the front end last, once the scene has its pads and the script has been
    // parsed.
    ScriptedFight(const std::string& text, bool oneHuman) {
        registerGameScenes(h_.registry());
        GameFieldRegistry fields;
        GameManagerFields::registerAll(fields);
        // A lone human on the right-hand set, so that blue's pads are not where two humans have them.
        EXPECT_EQ(fields.set(h_.engine(), "OnePlayer", oneHuman ? "1" : "0"), "");
        EXPECT_EQ(fields.set(h_.engine(), "LeftUser", "0"), "");
        EXPECT_TRUE(h_.engine().loadSceneNow("GamePlay"));
        std::string error;
        script_ = InputScript::parse(text, "fight.input", error);
        EXPECT_EQ(error, "");
        feeder_.emplace(script_);
        h_.engine().setFrontEnd(&*feeder_);
    }
    // The engine was given a plain pointer to the feeder. Members are destroyed after this body,
    // feeder_ before h_, so without the reset the engine would outlive what it points to.
    ~ScriptedFight() { h_.engine().setFrontEnd(nullptr); }

    void steps(int n) { h_.steps(n); }
    float torsoX(const FighterSide& side) { return body(side.lowerTorso).position().x; }
    // Asks for the pad by the script's stick name and not by screen side, so a test need not know
    // which set the layout gave to blue. The reference is to the live component and shows later
    // steps without another lookup.
    const TouchJoystick& stick(Stick which) {
        GameObject* pad = StickFingers::findPad(h_.scene(), which);
        EXPECT_NE(pad, nullptr) << InputScript::name(which);
        return *pad->getComponent<TouchJoystick>();
    }

private:
    RigidBody& body(const std::string& name) { return *h_.scene().find(name)->getComponent<RigidBody>(); }

    test::Harness h_;
    InputScript script_;
    std::optional<InputScriptFeeder> feeder_;
};

// The same number as the step at which the two-human script lifts its fingers: after 200 steps, 0
// to 199 have been played and the 'up' at 200 is still to come.
constexpr int kWalkSteps = 200;
constexpr float kWalkedAtLeast = 2;

TEST(InputScriptTest, TwoHumansWalkTowardsEachOtherThroughThePadsAndLiftTheirFingers) {
    ScriptedFight fight(
        "0 blue-move 0.25 0\n"
        "0 red-move -0.25 0\n"
        "200 blue-move up\n"
        "200 red-move up\n",
        false);
    float blueStart = fight.torsoX(FighterSide::blue());
    float redStart = fight.torsoX(FighterSide::redSide());
    fight.steps(kWalkSteps);
    const TouchJoystick& blueMove = fight.stick(Stick::BlueMove);
    const TouchJoystick& redMove = fight.stick(Stick::RedMove);
    EXPECT_TRUE(blueMove.IsTouching);
    EXPECT_NEAR(blueMove.inputVector.x, 0.25f, 1e-3f);
    EXPECT_NEAR(blueMove.inputVector.y, 0, 1e-3f);
    EXPECT_NEAR(redMove.inputVector.x, -0.25f, 1e-3f);
    EXPECT_FALSE(fight.stick(Stick::BlueWeapon).IsTouching);
    EXPECT_GT(fight.torsoX(FighterSide::blue()) - blueStart, kWalkedAtLeast);
    // Red walks the other way, so its change in x has to be below -2.
    EXPECT_LT(fight.torsoX(FighterSide::redSide()) - redStart, -kWalkedAtLeast);

    // Two more steps take the run past step 200. The references taken above now show lifted pads,
    // with the vector back at exactly zero and not left at its last value.
    fight.steps(2);
    EXPECT_FALSE(blueMove.IsTouching);
    EXPECT_EQ(blueMove.inputVector, Vec3{});
    EXPECT_FALSE(redMove.IsTouching);
    EXPECT_EQ(redMove.inputVector, Vec3{});
}

TEST(InputScriptTest, ALoneHumanIsBlueOnTheSetTheLayoutKeeps) {
    ScriptedFight fight("0 blue-move 0.25 0\n", true);
    float blueStart = fight.torsoX(FighterSide::blue());
    fight.steps(kWalkSteps);
    const TouchJoystick& blueMove = fight.stick(Stick::BlueMove);
    // Blue's move pad is in the right-hand set here, yet the same script line drives it, because a
    // script names a stick by colour.
    EXPECT_EQ(blueMove.side(), TouchJoystick::Side::Right);
    EXPECT_NEAR(blueMove.inputVector.x, 0.25f, 1e-3f);
    EXPECT_GT(fight.torsoX(FighterSide::blue()) - blueStart, kWalkedAtLeast);
}

}  // namespace
}  // namespace ka
