/*
 * Checks how command-line arguments become the options of a balance run. parse returns the options
 * together with an error text, and an empty error is the sign that the options can be used. One
 * case feeds it bad arguments and looks for the offending one in the message; the other checks the
 * defaults and a command line that sets nearly everything.
 */
#include "balance/BalanceOptions.h"

#include <gtest/gtest.h>

namespace ka::balance {
namespace {

using Args = std::vector<std::string>;

TEST(BalanceOptionsTest, BadArgumentsGiveOneLineNamingThem) {
    struct Case {
        Args args;
        // Only a part of the message, searched for below, so the rest of the wording may change
        // freely.
        std::string named;
    };
    // Weapons run from 1 to 30, so 0-3 fails at its lower end and 31 is just past the upper one. A
    // range can't run backwards, an empty item between commas is an error, and a repeated weapon
    // is refused. A flag at the end without its value is reported too.
    const Case cases[] = {
        {{"--weapons", "0-3"}, "--weapons: '0-3'"},
        {{"--weapons", "5-2"}, "--weapons: '5-2'"},
        {{"--weapons", "31"}, "--weapons: '31'"},
        {{"--weapons", "2,,3"}, "--weapons: ''"},
        {{"--weapons", "2,3,2"}, "--weapons: 2 is listed twice"},
        {{"--arenas", "21"}, "--arenas: 21 is not an arena"},
        {{"--levels", "9"}, "--levels: '9' is not ROW,COLUMN"},
        {{"--levels", "9,0"}, "--levels: '0'"},
        {{"--bouts", "0"}, "--bouts: '0'"},
        {{"--jobs", "x"}, "--jobs: 'x'"},
        {{"--seed", "-4"}, "--seed: '-4'"},
        {{"--out"}, "--out needs a value"},
        {{"--fast"}, "unknown argument '--fast'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        BalanceOptions::Parsed p = BalanceOptions::parse(c.args);
        EXPECT_NE(p.error.find(c.named), std::string::npos) << p.error;
    }
}

TEST(BalanceOptionsTest, DefaultsAreTheWholeCatalogueAtLevelNineAndListsTakeRanges) {
    BalanceOptions::Parsed defaults = BalanceOptions::parse({});
    ASSERT_EQ(defaults.error, "");
    EXPECT_EQ(defaults.options.weapons.size(), 30u);
    EXPECT_EQ(defaults.options.weapons.front(), 1);
    EXPECT_EQ(defaults.options.boutsPerCell, 10);
    EXPECT_EQ(defaults.options.rowLevel, 9);
    EXPECT_DOUBLE_EQ(defaults.options.maxSeconds, 120);
    for (int arena : defaults.options.arenas) EXPECT_NE(arena, 21) << "random is not an arena";

    // Ranges include both ends and the order given is kept: "7,1-3,30" becomes 7, 1, 2, 3, 30. The
    // level pair is row first, then column.
    BalanceOptions::Parsed p = BalanceOptions::parse({"--weapons", "7,1-3,30", "--arenas", "14", "--levels", "9,1",
                                                      "--bouts", "4", "--seed", "77", "--jobs", "3", "--same-weapon",
                                                      "--out", "here", "--no-pictures", "--quiet"});
    ASSERT_EQ(p.error, "");
    const BalanceOptions& o = p.options;
    EXPECT_EQ(o.weapons, (std::vector<int>{7, 1, 2, 3, 30}));
    EXPECT_EQ(o.arenas, (std::vector<int>{14}));
    EXPECT_EQ(o.rowLevel, 9);
    EXPECT_EQ(o.columnLevel, 1);
    EXPECT_EQ(o.boutsPerCell, 4);
    EXPECT_EQ(o.seed, 77u);
    EXPECT_EQ(o.jobs, 3);
    EXPECT_TRUE(o.sameWeaponOnly);
    EXPECT_EQ(o.outDir, "here");
    EXPECT_FALSE(o.pictures);
    EXPECT_FALSE(o.progress);
}

}  // namespace
}  // namespace ka::balance
