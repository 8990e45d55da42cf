// The command line read from any arguments (the input split at NUL bytes): an error is one plain
// line and nothing else is taken; accepted options hold values the game can use (finite numbers,
// known scenes and fields) and, given back as arguments, read as the same options.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>
#include "FuzzCheck.h"
#include "app/CommandLine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/SceneRegistry.h"

namespace {

// One field of each kind, the fields --computer and --computer-levels set, and two scenes: what
// the parser checks against.
struct Registries {
    ka::SceneRegistry scenes;
    ka::GameFieldRegistry fields;
    // The loaders and setters are empty because only names, kinds and values matter here; no scene
    // is loaded and no game runs.
    Registries() {
        scenes.add("Menu1", 0, [](ka::Scene&) {});
        scenes.add("GamePlay", 1, [](ka::Scene&) {});
        fields.addBool("Survival", [](ka::Engine&, bool) {});
        fields.addInt("map", [](ka::Engine&, int) {});
        fields.addFloat("Volume", [](ka::Engine&, float) {});
        for (const char* side : {"ComputerB", "ComputerR"}) fields.addBool(side, [](ka::Engine&, bool) {});
        for (const char* level : {"AiLevelB", "AiLevelR"}) fields.addInt(level, [](ka::Engine&, int) {});
    }
};

// The way back from options to arguments. Empty texts are left out, since leaving the option away
// gives the same result, while seed and publisher are always written. Steps go along only with
// --headless, which the check in the fuzz entry backs up.
std::vector<std::string> argumentsOf(const ka::RunOptions& o) {
    std::vector<std::string> args;
    if (o.headless) args.push_back("--headless");
    if (o.headless) args.insert(args.end(), {"--steps", std::to_string(o.steps)});
    args.insert(args.end(), {"--seed", std::to_string(o.seed)});
    if (!o.scene.empty()) args.insert(args.end(), {"--scene", o.scene});
    if (!o.dataDir.empty()) args.insert(args.end(), {"--data-dir", o.dataDir.string()});
    if (!o.fontDir.empty()) args.insert(args.end(), {"--font-dir", o.fontDir.string()});
    if (!o.screenshot.empty()) args.insert(args.end(), {"--screenshot", o.screenshot.string()});
    if (!o.report.empty()) args.insert(args.end(), {"--report", o.report});
    if (!o.inputScript.empty()) args.insert(args.end(), {"--input", o.inputScript.string()});
    args.insert(args.end(), {"--publisher", o.publisher == ka::SDKClientFactory::Kind::None ? "none" : "house"});
    for (const auto& [field, value] : o.fieldValues) args.insert(args.end(), {"--set", field + "=" + value});
    return args;
}

// Compares the options that argumentsOf writes; a new option has to be added to both, or the round
// trip does not cover it.
bool sameOptions(const ka::RunOptions& a, const ka::RunOptions& b) {
    return a.headless == b.headless && a.steps == b.steps && a.seed == b.seed && a.scene == b.scene &&
           a.dataDir == b.dataDir && a.fontDir == b.fontDir && a.screenshot == b.screenshot && a.report == b.report &&
           a.inputScript == b.inputScript && a.publisher == b.publisher && a.fieldValues == b.fieldValues;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once and shared by all inputs; const, so one input cannot change what the next is
    // checked against.
    static const Registries registries;
    std::vector<std::string> args;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // Two NULs in a row give an empty argument, but one at the very end adds none: "a", NUL, NUL,
    // "b" reads as three arguments, "a" and NUL as one.
    while (!rest.empty()) {
        std::size_t end = rest.find('\0');
        args.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    ka::CommandLine commandLine(registries.scenes, registries.fields);
    ka::CommandLine::Result result = commandLine.parse(args);
    if (!result.error.empty()) {
        FUZZ_CHECK(plainLine(result.error));
        return 0;
    }
    const ka::RunOptions& o = result.options;
    // argumentsOf writes no --help, so such a result could not make the round trip.
    if (o.help) return 0;
    FUZZ_CHECK(o.steps >= 0);
    FUZZ_CHECK(o.headless || o.steps == 0);
    FUZZ_CHECK(o.scene.empty() || registries.scenes.byName(o.scene));
    for (const auto& [field, value] : o.fieldValues) {
        // check returns a message, and an empty one means that the field exists and takes the
        // value.
        FUZZ_CHECK(registries.fields.check(field, value).empty());
        if (field == "Volume") {
            // from_chars also reads "inf" and "nan", which is what the finite check is there to
            // catch.
            float f = 0;
            std::from_chars(value.data(), value.data() + value.size(), f);
            FUZZ_CHECK(std::isfinite(f));
        }
    }
    // Whatever was accepted has to be accepted again in its written form and give equal options.
    ka::CommandLine::Result again = commandLine.parse(argumentsOf(o));
    FUZZ_CHECK(again.error.empty());
    FUZZ_CHECK(sameOptions(o, again.options));
    return 0;
}
