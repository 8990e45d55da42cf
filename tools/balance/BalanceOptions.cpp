/*
 * Turns the command line into the settings of a balance run. Parsing starts from the defaults and
 * lets the arguments replace them; number and list helpers check the text and throw at the first
 * bad value. parse catches that and hands the message back as text, so a caller looks at the error
 * before it uses the options.
 */
#include "balance/BalanceOptions.h"

#include <charconv>
#include "state/ArenaTable.h"
#include "weapons/WeaponCatalogue.h"

namespace ka::balance {
namespace {

struct BadArgument {
    std::string message;
};

// True only if the whole text is one number that fits the type: 12x, +5 and a number too large all
// fail. After 12x the value already holds 12, so it must not be used on false.
template <class Number>
bool parseWhole(std::string_view text, Number& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

int wholeIn(const std::string& option, const std::string& text, int lo, int hi) {
    int value = 0;
    if (!parseWhole(text, value) || value < lo || value > hi) {
        throw BadArgument{option + ": '" + text + "' is not a whole number " + std::to_string(lo) + ".." +
                          std::to_string(hi)};
    }
    return value;
}

// "1-5,9,12-13": single indices and inclusive ranges, each inside [lo, hi], no repeats.
std::vector<int> indexList(const std::string& option, const std::string& text, int lo, int hi) {
    std::vector<int> list;
    std::string_view rest = text;
    while (true) {
        std::size_t comma = rest.find(',');
        // A comma at the end of the list leaves an empty last item, which is refused below.
        std::string_view item = rest.substr(0, comma);
        // The search skips the first character so that a leading minus stays with its number: -3
        // is read as one index and fails the range check, not as a range without a start.
        std::size_t dash = item.find('-', 1);
        int first = 0, last = 0;
        // A single index becomes a range of one, last equal to first. For 9-12 the two halves give
        // 9 and 12; 1-2-3 fails because its second half, 2-3, is no number.
        bool good = dash == std::string_view::npos ? parseWhole(item, first) && (last = first, true)
                                                   : parseWhole(item.substr(0, dash), first) &&
                                                         parseWhole(item.substr(dash + 1), last);
        if (!good || first < lo || last > hi || first > last) {
            throw BadArgument{option + ": '" + std::string(item) + "' is not an index or a range within " +
                              std::to_string(lo) + ".." + std::to_string(hi)};
        }
        for (int i = first; i <= last; ++i) {
            // Overlapping items are caught too: 1-5,3 stops at 3.
            for (int seen : list) {
                if (seen == i) throw BadArgument{option + ": " + std::to_string(i) + " is listed twice"};
            }
            list.push_back(i);
        }
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    return list;
}

}  // namespace

std::vector<int> BalanceOptions::allWeapons() {
    std::vector<int> all;
    for (int i = 1; i < WeaponCatalogue::kCount; ++i) all.push_back(i);
    return all;
}

std::vector<int> BalanceOptions::healthBarArenas() {
    std::vector<int> arenas;
    for (int i = 0; i <= ArenaTable::kHighestWithHealthBars; ++i) {
        if (i != ArenaTable::kRandom && ArenaTable::find(i)) arenas.push_back(i);
    }
    return arenas;
}

BalanceOptions::Parsed BalanceOptions::parse(const std::vector<std::string>& args) {
    Parsed parsed;
    BalanceOptions& o = parsed.options;
    // Set before the loop because a list given on the command line replaces the default as a
    // whole.
    o.weapons = allWeapons();
    o.arenas = healthBarArenas();
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& option = args[i];
            // Moves i on to the value, so call it once per value wanted; the loop then goes on
            // after it. The option reference stays on the option's own text. A single dash is let
            // through, so the -5 in --jobs -5 reaches the number check and is refused there.
            auto value = [&]() -> const std::string& {
                if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
                    throw BadArgument{option + " needs a value"};
                }
                return args[++i];
            };
            if (option == "--help" || option == "-h") {
                o.help = true;
                // Ends parsing at once, so a bad argument after --help is not reported.
                return parsed;
            } else if (option == "--weapons") {
                o.weapons = indexList(option, value(), 1, WeaponCatalogue::kCount - 1);
            } else if (option == "--arenas") {
                o.arenas = indexList(option, value(), 0, ArenaTable::kHighest);
                for (int arena : o.arenas) {
                    // The range check in indexList lets through the random entry and numbers the
                    // table has no arena for; both are refused here.
                    if (arena == ArenaTable::kRandom || !ArenaTable::find(arena)) {
                        throw BadArgument{"--arenas: " + std::to_string(arena) + " is not an arena"};
                    }
                }
            } else if (option == "--goals") {
                o.goals = true;
            } else if (option == "--same-weapon") {
                o.sameWeaponOnly = true;
            } else if (option == "--levels") {
                const std::string& text = value();
                // For 9,5 the row gets 9 and the column 5. A third number stays in the second half
                // and fails its check.
                std::size_t comma = text.find(',');
                if (comma == std::string::npos) throw BadArgument{"--levels: '" + text + "' is not ROW,COLUMN"};
                o.rowLevel = wholeIn(option, text.substr(0, comma), 1, 9);
                o.columnLevel = wholeIn(option, text.substr(comma + 1), 1, 9);
            } else if (option == "--bouts") {
                o.boutsPerCell = wholeIn(option, value(), 1, 100000);
            } else if (option == "--seed") {
                const std::string& text = value();
                // Goes past wholeIn, whose int is too small for a 64-bit seed.
                if (!parseWhole(text, o.seed)) throw BadArgument{"--seed: '" + text + "' is not an unsigned integer"};
            } else if (option == "--jobs") {
                o.jobs = wholeIn(option, value(), 1, 1024);
            } else if (option == "--max-seconds") {
                o.maxSeconds = wholeIn(option, value(), 1, 3600);
            } else if (option == "--out") {
                o.outDir = value();
            } else if (option == "--no-pictures") {
                o.pictures = false;
            } else if (option == "--quiet") {
                o.progress = false;
            } else {
                throw BadArgument{"unknown argument '" + option + "'"};
            }
        }
    } catch (const BadArgument& bad) {
        parsed.error = bad.message;
    }
    return parsed;
}

// The defaults in this text are typed by hand, so a change to those in the header has to be made
// here too.
std::string BalanceOptions::usage() {
    return R"(balance: computer against computer, every weapon against every other, headless.

usage: balance [options]
  --weapons LIST       catalogue indices, e.g. 1-30 or 2,5,9-12 (default: all thirty)
  --same-weapon        only each weapon against itself
  --arenas LIST        arenas the bouts rotate through (default: every arena with health bars)
  --levels ROW,COL     computer levels of the row and the column weapon's fighter (default 9,9)
  --bouts N            bouts per cell (default 10); the fighters swap colours every other bout
  --seed S             the run's seed: the same seed and arguments give the same bouts (default 1)
  --jobs N             worker processes (default: one per core)
  --max-seconds S      game time after which a bout is a draw (default 120)
  --out DIR            where the results go (default ./balance)
  --no-pictures        skip the heat map and the bar chart
  --quiet              no progress bar
  --goals              the computer opponent's goals table instead: idle blue, a scripted attacker
                       and own falls at levels 1, 5, 9, computer against computer at 5 and 9,
                       level 9 against level 1; all weapons on both sides, --bouts a row
                       (default 10), writes DIR/goals.csv and DIR/goals.txt

writes DIR/bouts.csv, matrix.csv, weapons.csv, summary.txt, heatmap.png, weapons.png
Exit status: 0 done, 1 a bout or an output failed, 2 bad arguments.
)";
}

}  // namespace ka::balance
