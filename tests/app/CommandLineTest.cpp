/*
 * Checks how command line text becomes RunOptions or a one-line error, and how the launcher turns
 * those into a run, a report and an exit status. The fixture supplies its own scenes, fields and
 * report sections, so expected messages do not depend on the real game's. Parsing tests go through
 * parse() and start no run; the others use launch(), which captures both output streams and keeps
 * the run's data in a temporary directory. In the launcher tests, status 2 marks refused arguments
 * or input, 1 an output that could not be written, and 0 success.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>
#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/Log.h"
#include "platform/ReportSections.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"

namespace ka {
namespace {

using Args = std::vector<std::string>;

// Two small scenes and three settable fields, so that the command line is read against known names.
class CommandLineTest : public testing::Test {
protected:
    CommandLineTest() {
        // Registered against their build positions on purpose: Second comes first but sits at
        // position 1. An error message lists the names in registration order, while a run without
        // --scene starts at position 0, so the two orders can be told apart.
        scenes_.add("Second", 1, [](Scene& s) { s.createObject("B"); });
        scenes_.add("First", 0, [](Scene& s) {
            s.createObject("A1");
            s.createObject("A2");
            // Created and destroyed at once, so a report that counted dead objects would give 3
            // for this scene instead of 2.
            s.createObject("Gone").destroy();
        });
        // The setters write into the fixture, which lets a scene builder see whether a field had
        // been applied by the time it ran.
        fields_.addBool("survival", [this](Engine&, bool v) { survival_ = v; });
        fields_.addInt("rounds", [this](Engine&, int v) { rounds_ = v; });
        fields_.addFloat("speed", [this](Engine&, float v) { speed_ = v; });
        // The process id keeps test processes running side by side out of each other's directory.
        dataDir_ = std::filesystem::temp_directory_path() / ("knockabout-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
    }
    ~CommandLineTest() override { std::filesystem::remove_all(dataDir_); }

    CommandLine::Result parse(const Args& args) const { return CommandLine(scenes_, fields_).parse(args); }
    // Takes args by value because it appends the data directory. Both strings are replaced on each
    // call, so a later check does not see output from an earlier run.
    int launch(Args args, std::string& out, std::string& err) {
        args.insert(args.end(), {"--data-dir", dataDir_.string()});
        std::ostringstream o, e;
        int status = Launcher(scenes_, fields_, sections_).run(args, o, e);
        out = o.str();
        err = e.str();
        return status;
    }

    // GoogleTest builds a new fixture for each test, so a scene or section added inside one test
    // does not reach the next.
    SceneRegistry scenes_;
    GameFieldRegistry fields_;
    ReportSections sections_;
    std::filesystem::path dataDir_;
    bool survival_ = false;
    int rounds_ = 0;
    float speed_ = 0;
};

// Each case must be refused with a message that contains the given text. Matching a part leaves
// the rest of the wording free, while still proving that the offending argument is named.
TEST_F(CommandLineTest, BadArgumentsGiveOneLineNamingTheArgument) {
    struct Case {
        Args args;
        std::string named;
    };
    // Several values sit just past a limit: 18446744073709551616 is one more than a 64-bit seed
    // can hold, and 70000 is above the highest port, 65535. In "--steps --seed 3" the next option
    // must not be swallowed as the missing value. The cases with \x1b, \x07 and a line break
    // expect those bytes spelled out as text, so an argument cannot drive the terminal or add a
    // line of its own.
    const Case cases[] = {
        {{"--bogus"}, "'--bogus'"},
        {{"-x"}, "'-x'"},
        {{"stray"}, "'stray'"},
        {{"--headless", "--steps"}, "--steps needs a value"},
        {{"--headless", "--steps", "--seed", "3"}, "--steps needs a value"},
        {{"--headless", "--steps", "x"}, "--steps: 'x'"},
        {{"--headless", "--steps", "-5"}, "--steps: '-5'"},
        {{"--headless", "--steps", "10x"}, "--steps: '10x'"},
        {{"--headless", "--steps", "99999999999"}, "--steps: '99999999999'"},
        {{"--steps", "10"}, "--steps needs --headless"},
        {{"--headless", "--hash-every", "0"}, "--hash-every: '0' is not a whole number of steps (1 or more)"},
        {{"--headless", "--hash-every"}, "--hash-every needs a value"},
        {{"--hash-every", "10"}, "--hash-every needs --headless"},
        {{"--seed", "-1"}, "--seed: '-1'"},
        {{"--seed", "1.5"}, "--seed: '1.5'"},
        {{"--seed", "18446744073709551616"}, "--seed: '18446744073709551616'"},
        {{"--seed", ""}, "--seed needs a value"},
        {{"--scene", "Nowhere"}, "--scene: no scene named 'Nowhere' (scenes: Second, First)"},
        {{"--scene"}, "--scene needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--report"}, "--report needs a value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--set", "survival"}, "--set: 'survival' is not FIELD=VALUE"},
        {{"--set", "=1"}, "--set: '=1' is not FIELD=VALUE"},
        {{"--set", "lives=3"}, "--set lives=3: unknown field lives"},
        {{"--set", "survival=yes"}, "--set survival=yes: field survival: 'yes' is not a boolean"},
        {{"--set", "rounds=2.5"}, "--set rounds=2.5: field rounds: '2.5' is not an integer"},
        {{"--set", "speed=fast"}, "--set speed=fast: field speed: 'fast' is not a finite number"},
        {{"--set", "speed=nan"}, "--set speed=nan: field speed: 'nan' is not a finite number"},
        {{"--set", "speed=inf"}, "--set speed=inf: field speed: 'inf' is not a finite number"},
        {{"--bogus\x1b[2J\n[info] forged"}, "'--bogus\\x1b[2J\\x0a[info] forged'"},
        {{"--set", "rounds=\x1b]0;t\x07"}, "--set rounds=\\x1b]0;t\\x07: field rounds: '\\x1b]0;t\\x07' is not"},
        {{"--computer", "green"}, "--computer: 'green' is not red, blue or both"},
        {{"--computer"}, "--computer needs a value"},
        {{"--computer-levels", "5"}, "--computer-levels: '5'"},
        {{"--computer-levels", "0,5"}, "--computer-levels: '0,5'"},
        {{"--computer-levels", "5,10"}, "--computer-levels: '5,10'"},
        {{"--computer-levels", "5,"}, "--computer-levels: '5,'"},
        {{"--computer-levels", "5,5,5"}, "--computer-levels: '5,5,5'"},
        {{"--host", "70000"}, "--host: '70000' is not a port"},
        {{"--host", "seven"}, "--host: 'seven' is not a port"},
        {{"--join"}, "--join needs a value"},
        {{"--join", ":7531"}, "--join: ':7531' names no host"},
        {{"--join", "box:x"}, "--join: 'x' is not a port"},
        {{"--host", "--join", "box"}, "--host and --join exclude each other"},
        {{"--join", "box", "--seed", "3"}, "--join plays the host's seed and fields"},
        {{"--join", "box", "--set", "rounds=2"}, "--join plays the host's seed and fields"},
        {{"--headless", "--net-sim", "delay=50"}, "--net-sim needs --host, --join or a window"},
        {{"--headless", "--relay", "box"}, "--relay needs --host, --join or a window"},
        {{"--lan-port", "0"}, "--lan-port: 0 is no port"},
        {{"--lan-port", "70000"}, "--lan-port: '70000' is not a port"},
        {{"--host", "--relay", ":7533"}, "--relay: ':7533' names no host"},
        // Host names come from outside (a page's address too): names and addresses only.
        {{"--host", "--relay", "evil.example/path:7533"}, "--relay: 'evil.example/path' is not a host name"},
        {{"--host", "--relay", "<script>:7533"}, "--relay: '<script>' is not a host name"},
        {{"--host", "--relay", "ws://box:7533"}, "--relay: 'ws://box' is not a host name"},
        {{"--host", "--relay", "-box"}, "--relay: '-box' is not a host name"},
        {{"--join", "box name"}, "--join: 'box name' is not a host name"},
        {{"--join", "WKD5H", "--relay", "box"}, "--join: 'WKD5H' is not a room code"},
        {{"--join", "WKD5H0", "--relay", "box"}, "--join: 'WKD5H0' is not a room code"},
        {{"--host", "--net-sim", "delay=50,loss=0.9"}, "--net-sim delay=50,loss=0.9: loss must lie within 0..0.5"},
        {{"--host", "--net-sim", "delay=5,jitter=10"}, "the jitter cannot pass the delay"},
        {{"--host", "--net-sim", "lag=5"}, "unknown name 'lag'"},
        {{"--host", "--net-sim", "delay=-1"}, "delay must lie within 0..2000 ms"},
        {{"--host", "--net-sim", "delay=nan"}, "'delay=nan' is not NAME=NUMBER"},
        {{"--host", "--net-sim", "delay"}, "'delay' is not NAME=NUMBER"},
        {{"--headless", "--host", "--hash-every", "5"}, "--hash-every cannot be used online"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        // Names the failing command line, since the assertions in this loop share the same source
        // lines.
        SCOPED_TRACE(joined);
        CommandLine::Result r = parse(c.args);
        EXPECT_NE(r.error.find(c.named), std::string::npos) << r.error;
        // Matters most for the case whose argument holds a line break: it must arrive as the four
        // characters \x0a.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

// Uses values at the edge of what is accepted: the seed is the largest 64-bit number, "-" is a
// report target and not an option, and -1.5 shows that a field value may start with a dash.
TEST_F(CommandLineTest, GoodArgumentsAreParsed) {
    CommandLine::Result r = parse({"--headless", "--steps", "250", "--seed", "18446744073709551615", "--scene", "Second",
                                   "--data-dir", "/tmp/d", "--screenshot", "shot.png", "--report", "-", "--set",
                                   "survival=true", "--set", "speed=-1.5", "--set", "rounds=0"});
    // Stops the test here on failure, since options from a refused command line would only add
    // misleading failures.
    ASSERT_EQ(r.error, "");
    const RunOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.steps, 250);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.scene, "Second");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.report, "-");
    using Pair = std::pair<std::string, std::string>;
    // Field values stay as typed text in the order given; turning them into a bool, int or float
    // is left to the field setters.
    EXPECT_EQ(o.fieldValues, (std::vector<Pair>{{"survival", "true"}, {"speed", "-1.5"}, {"rounds", "0"}}));

    // An empty command line is valid and gives the defaults: a window, no named scene and seed 1.
    CommandLine::Result window = parse({});
    EXPECT_EQ(window.error, "");
    EXPECT_FALSE(window.options.headless);
    EXPECT_EQ(window.options.scene, "");
    EXPECT_EQ(window.options.seed, 1u);

    // Help is still recognised when an unknown argument follows it.
    EXPECT_TRUE(parse({"--scene", "First", "--help", "--bogus"}).options.help);
}

// Covers the optional port, the split of host and port at the colon, and the simulated line.
TEST_F(CommandLineTest, OnlinePlayTakesAPortAnAddressAndALine) {
    // The port of --host is optional, so the option that follows must be read as an option and not
    // as a port.
    RunOptions host = parse({"--host", "--headless"}).options;
    EXPECT_TRUE(host.host);
    EXPECT_EQ(host.port, RunOptions::kDefaultPort);
    EXPECT_TRUE(host.netConditions.perfect());
    // Port 0 is accepted for hosting, although --lan-port refuses it.
    EXPECT_EQ(parse({"--host", "0"}).options.port, 0);

    // The names come in a different order from the checks below, so the values must be matched by
    // name. A jitter of 10 is allowed here because the delay is 50; the table of bad arguments has
    // 10 against a delay of 5.
    CommandLine::Result join = parse({"--join", "127.0.0.1:9000", "--net-sim", "loss=0.05,delay=50,jitter=10"});
    ASSERT_EQ(join.error, "");
    EXPECT_EQ(join.options.joinHost, "127.0.0.1");
    EXPECT_EQ(join.options.port, 9000);
    EXPECT_EQ(join.options.netConditions.delayMs, 50);
    EXPECT_EQ(join.options.netConditions.jitterMs, 10);
    EXPECT_EQ(join.options.netConditions.loss, 0.05);
    RunOptions named = parse({"--join", "box.local"}).options;
    EXPECT_EQ(named.joinHost, "box.local");
    EXPECT_EQ(named.port, RunOptions::kDefaultPort);
    EXPECT_FALSE(parse({}).options.online());
    // With a relay, --join takes a room code in place of a host name, and the code lands in the
    // same joinHost field. The port after the colon belongs to the relay.
    RunOptions relayed = parse({"--join", "WKD5HA", "--relay", "relay.example:9000"}).options;
    EXPECT_EQ(relayed.joinHost, "WKD5HA");
    EXPECT_EQ(relayed.relayHost, "relay.example");
    EXPECT_EQ(relayed.relayPort, 9000);
    // A typed code may be in lower case.
    EXPECT_EQ(parse({"--join", "wkd5ha", "--relay", "box"}).options.joinHost, "WKD5HA");
}

// The computer options are shorthand for fields and join the same list as --set, at the position
// where they were typed. In the last case "both" gives two entries before rounds, and the levels
// "9,1" give blue 9 and red 1 after it.
TEST_F(CommandLineTest, ComputerSeatsAndLevelsBecomeGameStateFieldsInTheirPlace) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        Args args;
        Pairs fields;
    };
    const Case cases[] = {
        {{"--computer", "red"}, {{"ComputerR", "true"}}},
        {{"--computer", "blue"}, {{"ComputerB", "true"}}},
        {{"--computer", "both", "--set", "rounds=2", "--computer-levels", "9,1"},
         {{"ComputerB", "true"}, {"ComputerR", "true"}, {"rounds", "2"}, {"AiLevelB", "9"}, {"AiLevelR", "1"}}},
    };
    for (const Case& c : cases) {
        CommandLine::Result r = parse(c.args);
        ASSERT_EQ(r.error, "");
        // Compares whole lists, so a wrong order or an extra entry fails as well as a wrong value.
        EXPECT_EQ(r.options.fieldValues, c.fields);
    }
}

TEST_F(CommandLineTest, HeadlessRunReportsAndAppliesFieldsBeforeTheFirstScene) {
    // The builder reads survival_ when the scene is made, not when it is registered. The object is
    // therefore named "Survival" only if --set took effect before the scene was built; otherwise
    // it would be "Duel".
    scenes_.add("Third", 2, [this](Scene& s) { s.createObject(survival_ ? "Survival" : "Duel"); });
    // Looks the object up in the running scene, which carries the builder's choice into the
    // report.
    sections_.add("match", [](Engine& e) { return nlohmann::json{{"survivor", e.scene().find("Survival") != nullptr}}; });
    std::string out, err;
    ASSERT_EQ(launch({"--headless", "--steps", "12", "--seed", "77", "--scene", "Third", "--set", "survival=1",
                      "--report", "-"},
                     out, err),
              0)
        << err;
    // Parsing the whole output also proves that nothing but the report went to standard output, as
    // stray text would make the parse throw.
    nlohmann::json report = nlohmann::json::parse(out);
    EXPECT_EQ(report["scene"], "Third");
    EXPECT_EQ(report["steps"], 12);
    EXPECT_EQ(report["seed"], 77);
    // True here confirms two things: the text "1" counts as a true boolean, and the field came
    // before the scene.
    EXPECT_EQ(report["match"]["survivor"], true);

    // Without --scene the run starts at build position 0; the report can go to a file.
    std::filesystem::path file = dataDir_ / "report.json";
    ASSERT_EQ(launch({"--headless", "--steps", "3", "--report", file.string()}, out, err), 0) << err;
    // A report sent to a file leaves standard output empty.
    EXPECT_EQ(out, "");
    report = nlohmann::json::parse(std::ifstream(file));
    EXPECT_EQ(report["scene"], "First");
    EXPECT_EQ(report["objects"], 2);  // the destroyed object is not counted

    // The parent folders do not exist, so the file cannot be opened and the finished run still
    // ends with status 1.
    EXPECT_EQ(launch({"--headless", "--steps", "1", "--report", (dataDir_ / "no/such/folder.json").string()}, out, err), 1);
}

// An output that does not reach its place fails the run with one line naming it: a full disk
// (/dev/full), a standard output that cannot be written.
TEST_F(CommandLineTest, OutputsThatCannotBeWrittenFailTheRun) {
    // The errors are expected, so they are kept off the console; clearing the log lets the exact
    // list below hold nothing from earlier tests.
    Log::setEcho(false);
    Log::clear();
    std::string out, err;
    // /dev/full is a Linux device that opens normally and fails on writing with "No space left on
    // device", so these runs get past opening the file and fail later.
    EXPECT_EQ(launch({"--headless", "--steps", "1", "--screenshot", "/dev/full"}, out, err), 1);
    EXPECT_EQ(launch({"--headless", "--steps", "1", "--report", "/dev/full"}, out, err), 1);
    // A stream without a buffer is in a failed state from the start, so whatever is written to it
    // is lost.
    std::ostream closed(nullptr);
    std::ostringstream e;
    // Calls the launcher directly, because launch() would supply a working string stream for
    // standard output.
    EXPECT_EQ(Launcher(scenes_, fields_, sections_)
                  .run({"--headless", "--steps", "1", "--data-dir", dataDir_.string(), "--report", "-"}, closed, e),
              1);
    // The log is shared by the whole process, so echo has to be restored for the tests that
    // follow.
    Log::setEcho(true);
    std::vector<std::string> errors;
    for (const Log::Line& line : Log::lines()) {
        // Other levels are left out, so informational lines from the three runs cannot upset the
        // comparison.
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    // One error per failed run, in the order they were run; a second message about the same
    // failure would break the match.
    EXPECT_EQ(errors, (std::vector<std::string>{"Screenshot /dev/full not written: No space left on device",
                                                "Run report not written to /dev/full: No space left on device",
                                                "Run report not written to standard output: the stream failed"}));
}

// Pins the exit statuses a calling script can rely on, along with which stream the text goes to.
TEST_F(CommandLineTest, LauncherExitStatus) {
    std::string out, err;
    EXPECT_EQ(launch({"--headless", "--steps", "x"}, out, err), 2);
    // Compares the full text, so the prefix, the pointer to --help and the single closing line
    // break are fixed too.
    EXPECT_EQ(err, "error: --steps: 'x' is not a whole number of steps (0 or more) (see --help)\n");
    EXPECT_EQ(launch({"--help"}, out, err), 0);
    EXPECT_NE(out.find("--headless --steps N"), std::string::npos);
    // Requested help is normal output, so the error stream stays empty.
    EXPECT_EQ(err, "");
    // Leaves out --steps and --scene: a headless run has to finish by itself on the defaults.
    EXPECT_EQ(launch({"--set", "survival=1", "--headless"}, out, err), 0) << err;
    // The data directory exists but is no file, so reading it as input fails with status 2, like a
    // bad argument.
    EXPECT_EQ(launch({"--headless", "--input", dataDir_.string()}, out, err), 2);
    EXPECT_EQ(err, "error: " + dataDir_.string() + ": cannot be read (is a directory)\n");

    // The game registers no settable fields yet, so any --set is refused by name.
    CommandLine::Result r = CommandLine(scenes_, GameFieldRegistry::game()).parse({"--set", "anything=1"});
    EXPECT_EQ(r.error, "--set anything=1: unknown field anything");
}

}  // namespace
}  // namespace ka
