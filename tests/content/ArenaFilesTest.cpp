/*
 * Checks how arena definitions are read from JSON, written back and refused, and how the catalogue
 * copes with a folder of good and bad files. Most tests take a shipped arena as raw JSON, change
 * it in memory and hand it to the parser; the folder tests write files under the harness's data
 * directory and read that folder. The catalogue outlives a single test, so the test that loads its
 * own folder must load the shipped one again at its end.
 */
#include "content/arenas/ArenaFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include "content/arenas/ArenaCatalogue.h"
#include "platform/Log.h"
#include "Harness.h"

namespace ka {
namespace {

using nlohmann::json;

// Returns raw JSON rather than a parsed definition, so a test can damage it before the parser sees
// it. A file that cannot be opened makes json::parse throw, which fails the test.
json shippedArena(const std::string& name) {
    std::ifstream in(ArenaFiles::folder() / (name + ".json"));
    return json::parse(in);
}

TEST(ArenaFilesTest, EveryShippedArenaReadsBackAsItIsWritten) {
    std::vector<arenas::ArenaDefinition> all = ArenaFiles::readAll(ArenaFiles::folder());
    // Stops here on a wrong count: with an empty list the loop below would pass without checking
    // anything.
    ASSERT_EQ(all.size(), 32u) << "31 arenas and the survival floor";
    for (const arenas::ArenaDefinition& arena : all) {
        std::string error;
        auto again = ArenaFiles::parse(ArenaFiles::write(arena), error);
        ASSERT_TRUE(again) << arena.name << ": " << error;
        // Compares the two written forms, so arenas need no equality operator of their own.
        EXPECT_EQ(ArenaFiles::write(*again), ArenaFiles::write(arena)) << arena.name;
    }
}

// The list holds its first entry this many times.
void repeatFirst(json& arena, const char* list, std::size_t times) {
    // Copied out before the list is emptied. The list needs an entry already: on an empty array
    // this index would add a null, and the null would be repeated.
    json first = arena[list][0];
    arena[list] = json::array();
    for (std::size_t i = 0; i < times; ++i) arena[list].push_back(first);
}

struct BrokenCase {
    const char* what;
    std::function<void(json&)> breakIt;
};

// Each entry makes one change to Map2, so a refusal points to that change. Those reaching into
// element 0 rely on Map2 having a block, a decoration and a hazard. The last three go one past a
// bound that the next test shows is still accepted.
const BrokenCase kBroken[] = {
    {"no name", [](json& a) { a.erase("name"); }},
    {"an empty name", [](json& a) { a["name"] = ""; }},
    {"a colour beyond 255", [](json& a) { a["palette"]["ground"] = {300, 0, 0}; }},
    {"a colour of fractions", [](json& a) { a["palette"]["ledge"] = {0.5, 0.2, 0.1}; }},
    {"a colour of two parts", [](json& a) { a["palette"]["wall"] = {1, 2}; }},
    {"a block with no size", [](json& a) { a["blocks"][0].erase("size"); }},
    {"a block of negative width", [](json& a) { a["blocks"][0]["size"] = {-1, 2}; }},
    {"an unknown surface", [](json& a) { a["blocks"][0]["surface"] = "lava"; }},
    {"a point written as text", [](json& a) { a["blocks"][0]["centre"] = "0, 0"; }},
    {"a block a world away", [](json& a) { a["blocks"][0]["centre"] = {1e9, 0}; }},
    {"an unknown prop", [](json& a) { a["decorations"][0]["prop"] = "Statue"; }},
    {"a flag that is not true or false", [](json& a) { a["decorations"][0]["front"] = 1; }},
    {"an unknown hazard", [](json& a) { a["hazards"][0]["kind"] = "Volcano"; }},
    {"blocks that are not a list", [](json& a) { a["blocks"] = json::object(); }},
    {"no spawn for red", [](json& a) { a["spawns"].erase("red"); }},
    {"no fall-out zones", [](json& a) { a.erase("fallOut"); }},
    {"a file that is a list", [](json& a) { a = json::array(); }},
    {"more hazards than an arena may hold", [](json& a) { repeatFirst(a, "hazards", ArenaFiles::kMostHazards + 1); }},
    {"more blocks than an arena may hold", [](json& a) { repeatFirst(a, "blocks", ArenaFiles::kMostBlocks + 1); }},
    {"more decorations than an arena may hold",
     [](json& a) { repeatFirst(a, "decorations", ArenaFiles::kMostDecorations + 1); }},
};

// At the bounds an arena is still read: its spawners, all of the heaviest kinds, play at full speed.
TEST(ArenaFilesTest, AnArenaAtEveryBoundIsRead) {
    for (const char* spawner : {"MeteoreApparition", "Createrrain", "TimeBomb"}) {
        SCOPED_TRACE(spawner);
        json arena = shippedArena("Map17");
        // Set before the repeat, so that every copy carries this kind.
        arena["hazards"][0]["kind"] = spawner;
        repeatFirst(arena, "hazards", ArenaFiles::kMostHazards);
        repeatFirst(arena, "blocks", ArenaFiles::kMostBlocks);
        repeatFirst(arena, "decorations", ArenaFiles::kMostDecorations);
        std::string error;
        std::optional<arenas::ArenaDefinition> read = ArenaFiles::parseText(arena.dump(), error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->hazards.size(), ArenaFiles::kMostHazards);
    }
    std::string error;
    // Text cut off after a key must come back as a refusal with a reason, not as an exception.
    EXPECT_FALSE(ArenaFiles::parseText("{ \"name\": ", error));
    EXPECT_EQ(error, "not JSON");
}

// An installed game reads its arenas where it reads every other data file.
TEST(ArenaFilesTest, ArenasComeFromTheAssetsFolder) {
    test::Harness h;
    std::filesystem::path assets = h.dataDir() / "installed-assets";
    std::filesystem::create_directories(assets / "arenas");
    json arena = shippedArena("Map1");
    arena["palette"]["ground"] = {1, 2, 3};
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(assets / "arenas" / "Map1.json") << arena.dump();
    // The shipped arena is fetched before this, because that also asks for the folder. The
    // variable is cleared before any check, so a failed one cannot leave it set for later tests.
    setenv("KNOCKABOUT_ASSETS", assets.c_str(), 1);
    std::filesystem::path folder = ArenaFiles::folder();
    unsetenv("KNOCKABOUT_ASSETS");
    EXPECT_EQ(folder, assets / "arenas");
    std::vector<arenas::ArenaDefinition> read = ArenaFiles::readAll(folder);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(ArenaFiles::write(read[0])["palette"]["ground"], arena["palette"]["ground"]);
}

TEST(ArenaFilesTest, AFileBreakingTheSchemaIsRefusedWithItsReason) {
    for (const BrokenCase& c : kBroken) {
        SCOPED_TRACE(c.what);
        // A fresh copy each round keeps one case's damage out of the next.
        json arena = shippedArena("Map2");
        c.breakIt(arena);
        std::string error;
        EXPECT_FALSE(ArenaFiles::parse(arena, error));
        EXPECT_FALSE(error.empty());
    }
}

// A folder with one sound arena beside a broken one, a file that is not JSON, one too large and
// a folder posing as a file: only the sound arena is read, every other is logged.
TEST(ArenaFilesTest, BadFilesAreLoggedAndSkippedAndTheirArenaIsDrawnFromTheOthers) {
    test::Harness h;
    std::filesystem::path folder = h.dataDir() / "arenas";
    // Creates the arenas folder as well as the directory named like a file inside it.
    std::filesystem::create_directories(folder / "Map4.json");
    std::ofstream(folder / "Map1.json") << shippedArena("Map1").dump();
    json broken = shippedArena("Map2");
    broken["palette"].erase("ground");
    std::ofstream(folder / "Map2.json") << broken.dump();
    std::ofstream(folder / "Map3.json") << "{ not json";
    std::ofstream(folder / "Map5.json") << std::string(ArenaFiles::kLargestFile + 1, ' ');
    std::ofstream(folder / "notes.txt") << "ignored";
    Log::clear();
    ArenaCatalogue::load(folder);
    EXPECT_NE(ArenaCatalogue::find("Map1"), nullptr);
    for (const char* bad : {"Map2", "Map3", "Map4", "Map5"}) EXPECT_EQ(ArenaCatalogue::find(bad), nullptr) << bad;
    // One entry each for Map2 to Map5; the text file adds none, and neither does the lack of a
    // survival file.
    EXPECT_EQ(Log::count(), 4u);
    EXPECT_EQ(ArenaCatalogue::survival().name, "SurvivalMap") << "survival keeps a plain floor";

    // Index 2 normally builds Map3, which is not JSON here, so Map1 takes its place.
    GameObject& built = h.scene().instantiate(ArenaCatalogue::templateOf(2));
    EXPECT_EQ(built.name, "Map1") << "the only sound arena stands in";
    // The checks above do not end the test when they fail, so this reload is still reached.
    ArenaCatalogue::load(ArenaFiles::folder());
}

}  // namespace
}  // namespace ka
