/*
 * Turns the program's arguments into run options, or into a single line of error text. A loop
 * takes the options one by one; those that need a value draw it from the next argument through one
 * helper that moves the shared index on. Each value is checked as it is read, against the
 * registered scenes and game fields where it names one, and the rules between options are checked
 * after the loop. A problem anywhere is thrown and caught inside the same method, so the caller
 * sees it only as the result's error and has to look there before using the options.
 */
#include "app/CommandLine.h"

#include <cstdint>
#include <optional>
#include "platform/GameFieldRegistry.h"
#include "platform/Log.h"
#include "platform/NumberText.h"
#include "platform/net/NetAddress.h"
#include "platform/net/RoomCode.h"
#include "platform/SceneRegistry.h"
#include "publisher/SDKClientFactory.h"

namespace ka {
namespace {

// Both ends are allowed levels. The error text for --computer-levels and the usage text spell out
// 1..9 by hand, so a change here has to be made there too.
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 9;

// Carries the error text out of the nested helpers of parse, which catches it itself; it is not
// derived from std::exception.
struct BadArgument {
    std::string message;
};

// The type of the variable passed in picks the number type to read. On failure the variable keeps
// its old value, so a default in it survives.
template <class Number>
bool parseWhole(const std::string& text, Number& value) {
    std::optional<Number> read = NumberText::parse<Number>(text);
    if (read) value = *read;
    return read.has_value();
}

// The separator goes before every name but the first, giving "A, B". With no scenes it returns a
// phrase, so that the message it is put into still reads well.
std::string sceneNames(const SceneRegistry& scenes) {
    std::string names;
    for (const SceneRegistry::Entry& e : scenes.all()) names += (names.empty() ? "" : ", ") + e.name;
    return names.empty() ? "none registered" : names;
}

}  // namespace

CommandLine::CommandLine(const SceneRegistry& scenes, const GameFieldRegistry& fields)
    : scenes_(scenes), fields_(fields) {}

// Stops at the first problem, so only one is ever reported. A single-valued option given twice
// keeps its last value, while field values pile up in the order given.
CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) const {
    Result result;
    RunOptions& o = result.options;
    // The stored step count cannot show whether the option was there: --steps 0 is a valid
    // request, yet without --headless it must still be refused. The net-sim flag serves the same
    // purpose.
    bool stepsGiven = false;
    bool netSimGiven = false;
    // Accepts 0 and leaves its meaning to the option: --host allows it, --lan-port refuses it
    // afterwards.
    auto port = [](const std::string& option, const std::string& text) {
        std::uint16_t number = 0;
        if (!parseWhole(text, number)) throw BadArgument{option + ": '" + text + "' is not a port (0..65535)"};
        return number;
    };
    // HOST[:PORT]; the port stays as it was when none is given.
    auto hostAndPort = [&port](const std::string& option, const std::string& text, std::string& host, std::uint16_t& number) {
        // Splits at the last colon: "pc:7000" gives host "pc" and port 7000. Without a colon,
        // substr up to npos takes the whole text as the host.
        std::size_t colon = text.rfind(':');
        host = text.substr(0, colon);
        if (colon != std::string::npos) number = port(option, text.substr(colon + 1));
        // Reached by text such as ":7000", whose port is good but whose host part is empty.
        if (host.empty()) throw BadArgument{option + ": '" + text + "' names no host (HOST[:PORT])"};
        if (!NetAddress::validHost(host)) {
            throw BadArgument{option + ": '" + host + "' is not a host name or address (letters, digits, '.' and '-')"};
        }
    };
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            // A reference to the element, not to the index, so it still names the option after the
            // value helper has moved the index on.
            const std::string& option = args[i];
            // The value after an option; another option in its place means the value is missing.
            auto value = [&]() -> const std::string& {
                // Only a double dash counts as another option. A single one passes, so "--report
                // -" works and "--steps -5" gets the message about step counts instead of one
                // about a missing value.
                if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
                    throw BadArgument{option + " needs a value"};
                }
                // Moves the index past the value, so each branch may call this only once per
                // option.
                return args[++i];
            };
            // Help returns at once: later arguments are not read and the rules between options are
            // skipped. A bad argument before it still wins.
            if (option == "--help" || option == "-h") {
                o.help = true;
                return result;
            } else if (option == "--headless") {
                o.headless = true;
            } else if (option == "--steps") {
                const std::string& text = value();
                int steps = 0;
                if (!parseWhole(text, steps) || steps < 0) {
                    throw BadArgument{"--steps: '" + text + "' is not a whole number of steps (0 or more)"};
                }
                o.steps = steps;
                stepsGiven = true;
            } else if (option == "--hash-every") {
                const std::string& text = value();
                // From here on, a count above 0 also means that the option was given; the checks
                // after the loop rely on it.
                if (!parseWhole(text, o.hashEvery) || o.hashEvery < 1) {
                    throw BadArgument{"--hash-every: '" + text + "' is not a whole number of steps (1 or more)"};
                }
            } else if (option == "--seed") {
                const std::string& text = value();
                if (!parseWhole(text, o.seed)) throw BadArgument{"--seed: '" + text + "' is not an unsigned integer"};
                o.seedGiven = true;
            } else if (option == "--scene") {
                o.scene = value();
                if (!scenes_.byName(o.scene)) {
                    throw BadArgument{"--scene: no scene named '" + o.scene + "' (scenes: " + sceneNames(scenes_) + ")"};
                }
            } else if (option == "--data-dir") {
                o.dataDir = value();
            } else if (option == "--font-dir") {
                o.fontDir = value();
            } else if (option == "--screenshot") {
                o.screenshot = value();
            } else if (option == "--input") {
                o.inputScript = value();
            } else if (option == "--record") {
                o.recordScript = value();
            } else if (option == "--report") {
                o.report = value();
            } else if (option == "--publisher") {
                const std::string& text = value();
                if (!SDKClientFactory::parseKind(text, o.publisher)) {
                    throw BadArgument{"--publisher: '" + text + "' is neither 'house' nor 'none'"};
                }
            } else if (option == "--set") {
                const std::string& text = value();
                // Splits at the first equals sign, so the value may hold more of them: "a=b=c"
                // sets a to "b=c". An empty value goes on to the field check, an empty field name
                // does not.
                std::size_t equals = text.find('=');
                if (equals == 0 || equals == std::string::npos) throw BadArgument{"--set: '" + text + "' is not FIELD=VALUE"};
                std::string field = text.substr(0, equals), fieldValue = text.substr(equals + 1);
                // An empty answer means that the field and value are accepted. They are only
                // stored here, for use later.
                if (std::string problem = fields_.check(field, fieldValue); !problem.empty()) {
                    throw BadArgument{"--set " + text + ": " + problem};
                }
                o.fieldValues.emplace_back(std::move(field), std::move(fieldValue));
            } else if (option == "--computer") {
                const std::string& text = value();
                if (text != "red" && text != "blue" && text != "both") {
                    throw BadArgument{"--computer: '" + text + "' is not red, blue or both"};
                }
                // Each test rules out the other side: "red" sets only ComputerR, "blue" only
                // ComputerB, and "both" passes the two tests and sets both.
                if (text != "red") o.fieldValues.emplace_back("ComputerB", "true");
                if (text != "blue") o.fieldValues.emplace_back("ComputerR", "true");
            } else if (option == "--computer-levels") {
                const std::string& text = value();
                std::size_t comma = text.find(',');
                int blue = 0, red = 0;
                auto isLevel = [](const std::string& part, int& level) {
                    return parseWhole(part, level) && level >= kLowestLevel && level <= kHighestLevel;
                };
                // The missing comma has to be tested first. Adding 1 to npos wraps to 0, so a lone
                // "5" would otherwise be read as both halves and pass as levels 5,5.
                if (comma == std::string::npos || !isLevel(text.substr(0, comma), blue) ||
                    !isLevel(text.substr(comma + 1), red)) {
                    throw BadArgument{"--computer-levels: '" + text + "' is not two levels 1..9 as BLUE,RED"};
                }
                o.fieldValues.emplace_back("AiLevelB", std::to_string(blue));
                o.fieldValues.emplace_back("AiLevelR", std::to_string(red));
            } else if (option == "--host") {
                // Whatever follows without a double dash is taken as the port, so a stray word
                // there is reported as a bad port. With nothing to take, the port keeps its
                // default.
                o.host = true;
                // The port is optional: a number right after it.
                if (i + 1 < args.size() && !args[i + 1].starts_with("--")) o.port = port("--host", args[++i]);
            } else if (option == "--join") {
                // Writes the same port field as --host, which works because the two options
                // exclude each other.
                hostAndPort(option, value(), o.joinHost, o.port);
            } else if (option == "--relay") {
                hostAndPort(option, value(), o.relayHost, o.relayPort);
            } else if (option == "--lan-port") {
                o.lanPort = port(option, value());
                if (o.lanPort == 0) throw BadArgument{"--lan-port: 0 is no port to announce games on"};
            } else if (option == "--net-sim") {
                const std::string& text = value();
                std::string problem;
                // Returns nothing for a bad line and puts the reason in the second argument, which
                // goes into the message.
                std::optional<NetConditions> conditions = NetConditions::parse(text, problem);
                if (!conditions) throw BadArgument{"--net-sim " + text + ": " + problem};
                o.netConditions = *conditions;
                netSimGiven = true;
            } else if (option.starts_with("-")) {
                // Has to stay behind the known options, since it catches everything else that
                // begins with a dash.
                throw BadArgument{"unknown option '" + option + "'"};
            } else {
                throw BadArgument{"unexpected argument '" + option + "'"};
            }
        }
        // These rules wait until all arguments are read, so the order of the options does not
        // matter: --steps 10 --headless is as good as the reverse.
        if (stepsGiven && !o.headless) throw BadArgument{"--steps needs --headless (a window runs until it is closed)"};
        if (o.hashEvery > 0 && !o.headless) throw BadArgument{"--hash-every needs --headless"};
        if (o.host && !o.joinHost.empty()) throw BadArgument{"--host and --join exclude each other"};
        // In a window the menu's online games use them too.
        if (netSimGiven && !o.online() && o.headless) throw BadArgument{"--net-sim needs --host, --join or a window"};
        if (!o.relayHost.empty() && !o.online() && o.headless) {
            throw BadArgument{"--relay needs --host, --join or a window"};
        }
        if (!o.relayHost.empty() && !o.joinHost.empty()) {
            // With a relay, the join text is a room code and no longer a host. The code as the
            // reader returns it replaces what was typed.
            std::string code = RoomCode::read(o.joinHost);
            if (code.empty()) throw BadArgument{"--join: '" + o.joinHost + "' is not a room code (6 letters and digits)"};
            o.joinHost = code;
        }
        // --computer and --computer-levels are covered as well, because they store field values
        // just as --set does.
        if (!o.joinHost.empty() && (o.seedGiven || !o.fieldValues.empty())) {
            throw BadArgument{"--join plays the host's seed and fields: --seed, --set and --computer belong to the host"};
        }
        if (o.online() && o.hashEvery > 0) throw BadArgument{"--hash-every cannot be used online (the match compares hashes itself)"};
    } catch (const BadArgument& bad) {
        // The line quotes the arguments as given: escaped, it stays one plain line.
        result.error = Log::escape(bad.message);
    }
    // After an error the options still hold whatever was read before it, so they are not a usable
    // set.
    return result;
}

// The text is kept by hand next to the branches of parse, so a new option or changed range needs
// an edit in both. In this raw string a closing bracket directly followed by a double quote would
// end the text.
std::string CommandLine::usage() {
    return R"(Knockabout: a physics fighting game.

usage:
  knockabout                          window; starts at the first scene
  knockabout --scene NAME             start in a scene (development)
  knockabout --headless --steps N     no window, no audio; run N physics steps (one a frame)
  knockabout --help                   this text

options:
  --scene NAME         the scene to start in
  --headless           no window and no audio device
  --steps N            physics steps to run (0 or more; only with --headless, default 0)
  --hash-every N       headless: print 'step S world_hash H' after every N steps (and the last)
  --seed S             seed of the game's random generator (unsigned integer, default 1)
  --data-dir DIR       folder for the stored settings (default: the platform's preference folder)
  --font-dir DIR       folder of fonts the settings fontPath / fontBoldPath may name a file of
  --set FIELD=VALUE    set a game-state field before the first scene is built (repeatable)
  --screenshot FILE    write a PNG of the last frame once the run is over
  --report FILE|-      write a JSON summary of the run once it is over ('-' = standard output)
  --input FILE         play a script of the fight's sticks as touches (format in the README); a
                       recorded one also gives the seed and fields (--seed and --set override them)
  --record FILE        write the run's sticks (touches, keys, pads) as a script --input plays again
  --computer SIDE      red, blue or both: the computer plays those fighters (at AiLevel)
  --computer-levels B,R  the computer levels of the blue and the red fighter (1..9 each)
  --publisher KIND     what stands for the publisher's ads: 'house' (our own panels, default) or
                       'none' (silent: no ads, no callbacks)
  --host [PORT]        online: wait for one opponent on this UDP port (default 7531; 0 picks a
                       free one) and play blue; the host's seed and fields start the match
  --join HOST[:PORT]   online: join the match a host offers and play red
  --relay HOST[:PORT]  online through knockabout-relay (default port 7533): --host gets a room
                       code to give the friend, --join CODE joins that room; in a window, the
                       menu's online games go through it too
  --lan-port PORT      the UDP port of the menu's game announcements on the local network
                       (default 7532)
  --net-sim LINE       online: a bad line, delay=MS,jitter=MS,loss=P, on what this side sends
                       (tests, tools)

Exit status: 0 for a finished run, 1 when the run or its outputs failed, 2 for bad arguments.
)";
}

}  // namespace ka
