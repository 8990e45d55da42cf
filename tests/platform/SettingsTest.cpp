/*
 * Drives the settings store through real files in a temporary folder, mostly by writing with one
 * Settings object and reading with a new one, so that a check sees what reached the disk and not
 * what is still in memory. Damaged or foreign files are planted at the store's name before it is
 * opened, and the outcome is read from three places: the values, the files left in the folder, and
 * the warnings in the log. The log, the environment and the working directory belong to the whole
 * process, so tests clear or restore them around their checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace ka {
namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("knockabout-settings-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an earlier run with the same process id may have left. The folder is not
        // created again here, so a test starts without one and some tests depend on that.
        std::filesystem::remove_all(folder_);
        Log::clear();
        Log::setEcho(false);  // the warnings are read back below
    }
    void TearDown() override {
        // The echo setting outlives the fixture, so it is put back for the tests that follow.
        Log::setEcho(true);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path file() const { return folder_ / "settings.txt"; }
    void writeFile(const std::filesystem::path& path, const std::string& contents) {
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps line ends and odd bytes as given. The stream is a temporary that
        // closes at the end of the statement, so the contents are in the file before a test opens
        // it.
        std::ofstream(path, std::ios::binary) << contents;
    }
    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder_)) names.push_back(e.path().filename());
        // A directory iterator gives names in no set order; sorting lets a test compare the whole
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder_;
};

TEST_F(SettingsTest, ValuesSurviveAReopenAndTheirTypeIsKept) {
    const float floats[] = {0.1f, -0.0f, 1e-45f, std::numeric_limits<float>::max(), 3.14159274f,
                            -std::numeric_limits<float>::max()};
    {
        Settings s(file());  // the folder does not exist yet: the first write creates it
        s.setInt("LockFace3", 1);
        s.setInt("min", std::numeric_limits<int>::min());
        for (std::size_t i = 0; i < std::size(floats); ++i) s.setFloat("f" + std::to_string(i), floats[i]);
        s.setString("name", "Ana Lima\nsecond line");
        s.setString("gone", "x");
        s.deleteKey("gone");
    }
    // The first object is gone by now, so everything below comes from the file.
    Settings s(file());
    EXPECT_EQ(s.getInt("LockFace3"), 1);
    EXPECT_EQ(s.getInt("min"), std::numeric_limits<int>::min());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // The default 99 is not among the stored floats, so a lost key fails the byte comparison
        // instead of passing by chance.
        float f = s.getFloat("f" + std::to_string(i), 99.0f);
        EXPECT_EQ(std::memcmp(&f, &floats[i], sizeof f), 0) << "float " << floats[i] << " came back as " << f;
    }
    EXPECT_EQ(s.getString("name"), "Ana Lima\nsecond line");
    EXPECT_FALSE(s.hasKey("gone"));

    // A value is read only as the type it was stored with.
    EXPECT_TRUE(s.hasKey("f0"));
    EXPECT_EQ(s.getInt("f0", 7), 7);
    EXPECT_EQ(s.getString("f0", "d"), "d");
    EXPECT_EQ(s.getFloat("LockFace3", 2.5f), 2.5f);
    EXPECT_EQ(s.getInt("name", -1), -1);

    // Ordinary keys stay readable in the file.
    EXPECT_NE(readFile(file()).find("\nint LockFace3=1\n"), std::string::npos);

    s.deleteAll();
    EXPECT_FALSE(Settings(file()).hasKey("LockFace3"));
}

TEST_F(SettingsTest, AnyByteStringRoundTripsAsKeyAndValue) {
    // The NUL key needs its length spelled out, 3 + 1 + 6 = 10 bytes, since a string built from
    // the bare literal would end at the NUL. The last key is long and also ends in a control byte,
    // so length and escaping are tried together.
    const std::string keys[] = {
        "",
        " ",
        " leading and trailing ",
        "=",
        "a=b=c",
        "line\nbreak",
        "tab\there",
        "carriage\rreturn",
        "\"quoted\" 'single'",
        "back\\slash \\x41",
        "# not a comment",
        "int x=1",
        "Jogador célebre ☺",
        "invalid \xff\xfe utf-8 \xc3",
        std::string("nul\0inside", 10),
        std::string(10 * 1024, 'k') + "\x01",
    };
    {
        Settings s(file());
        for (const std::string& key : keys) {
            s.setString(key, key);
            // The prefix puts the number under a key of its own. No key in the table equals "n"
            // plus another one, so neither entry overwrites the other.
            s.setInt("n" + key, static_cast<int>(key.size()));
        }
    }
    Settings s(file());
    // Reopening must find no line to complain about: a key whose newline or equals sign was
    // written raw would come back as a damaged or different entry.
    EXPECT_EQ(Log::count(), 0u);
    for (const std::string& key : keys) {
        EXPECT_EQ(s.getString(key, "missing"), key) << "key of " << key.size() << " bytes";
        EXPECT_EQ(s.getInt("n" + key, -1), static_cast<int>(key.size()));
    }
}

TEST_F(SettingsTest, DamagedLinesAreSkippedAndEveryGoodValueIsKept) {
    // Each file holds the same four good entries around its damage.
    const std::string good = "int player1Skin=3\nfloat HighScore=12.5\nstring name=Ana\nint LockFace3=1\n";
    struct Case {
        const char* what;
        std::string contents;
        // How many lines of the contents must be dropped; 0 also means that the file is not
        // treated as damaged at all.
        int skipped;
    };
    // Damage stands before the good entries in some cases and after them in others, so reading has
    // to go on past a bad line. The noise is given a length of 6, which keeps its leading NUL and
    // leaves off the newline, so it ends the file unfinished.
    const Case cases[] = {
        {"Windows line ends", "# header\r\nint player1Skin=3\r\nfloat HighScore=12.5\r\nstring name=Ana\r\nint LockFace3=1\r\n", 0},
        {"no line end at the end", good.substr(0, good.size() - 1), 0},
        {"text that is no entry", "this is not a settings file\n" + good, 1},
        {"a word for a number", good + "int level=one\n", 1},
        {"an empty float", "float volume=\n" + good, 1},
        {"a cut escape", good + "string name2=broken \\x4\n", 1},
        {"an unknown type", good + "bool sound=1\n", 1},
        {"a key without value", good + "int only-a-key\n", 1},
        {"a NaN best score", "float HighScore=nan\n" + good, 1},
        {"infinite floats", good + "float Volume=inf\nfloat VolumeMax=-inf\n", 2},
        {"a line cut by a crash", good + "int Lock", 1},
        {"binary noise", good + std::string("\x00\xff\x1b[2J\n", 6), 1},
        {"a lone carriage return", good + "\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's set-aside file too; otherwise the name ending in -1 could be
        // taken already, or be found where none is expected.
        std::filesystem::remove_all(folder_);
        writeFile(file(), c.contents);
        Log::clear();
        {
            Settings s(file());
            EXPECT_EQ(s.getInt("player1Skin", -1), 3);
            EXPECT_EQ(s.getFloat("HighScore", -1), 12.5f);
            EXPECT_EQ(s.getString("name"), "Ana");
            EXPECT_EQ(s.getInt("LockFace3", -1), 1);
        }
        // The store on disk keeps every good value; the damaged original is kept aside.
        Settings reopened(file());
        EXPECT_EQ(reopened.getFloat("HighScore", -1), 12.5f);
        EXPECT_EQ(reopened.getInt("LockFace3", -1), 1);
        std::filesystem::path aside = folder_ / "settings.txt.unreadable-1";
        if (c.skipped == 0) {
            EXPECT_EQ(Log::count(), 0u);
            EXPECT_FALSE(std::filesystem::exists(aside));
            continue;
        }
        EXPECT_EQ(readFile(aside), c.contents);
        // One warning for each skipped line and one that names the set-aside file, so the two
        // infinite floats give 2 + 1 = 3. The store has been opened a second time by now, so the
        // count also shows that the cleaned file raised no new warning.
        ASSERT_EQ(Log::lines().size(), static_cast<std::size_t>(c.skipped) + 1);
        for (const Log::Line& line : Log::lines()) {
            EXPECT_EQ(line.level, LogLevel::Warning);
            // Log lines quote the damaged text, and a raw line break or escape byte in it could
            // split the log or steer a terminal.
            EXPECT_EQ(line.text.find_first_of("\n\r\x1b"), std::string::npos) << "quoted raw: " << line.text;
        }
        EXPECT_NE(Log::lines()[0].text.find(" skipped"), std::string::npos) << Log::lines()[0].text;
        EXPECT_NE(Log::lines().back().text.find(aside.string()), std::string::npos) << Log::lines().back().text;
    }
}

// The original stands under its name until the cleaned store replaces it: a cleaned store that
// cannot be written (here its temporary name is taken by a folder) leaves the original in use.
TEST_F(SettingsTest, ADamagedStoreStaysInPlaceWhenItsCleanedCopyCannotBeWritten) {
    const std::string damaged = "float HighScore=42.5\nthis line is damaged\nint skin=7\n";
    writeFile(file(), damaged);
    // A folder cannot be opened for writing as a file, so saving the cleaned store fails while
    // reading the damaged one still works.
    std::filesystem::create_directories(folder_ / "settings.txt.tmp");
    EXPECT_EQ(Settings(file()).getFloat("HighScore"), 42.5f);
    EXPECT_EQ(readFile(file()), damaged);
    // The damaged text now exists twice, under its own name and set aside, so the failed save has
    // cost nothing.
    EXPECT_EQ(readFile(folder_ / "settings.txt.unreadable-1"), damaged);

    // Works because the folder is empty. With the name free again, the next opening can finish the
    // cleaning.
    std::filesystem::remove(folder_ / "settings.txt.tmp");
    Settings reopened(file());
    EXPECT_EQ(reopened.getFloat("HighScore"), 42.5f);
    EXPECT_EQ(reopened.getInt("skin"), 7);
    EXPECT_EQ(Settings(file()).getInt("skin"), 7);
}

TEST_F(SettingsTest, ManyDamagedLinesAreCountedRatherThanEachLogged) {
    std::string contents = "int kept=5\n";
    for (int i = 0; i < 5000; ++i) contents += "garbage\n";
    writeFile(file(), contents);
    Settings s(file());
    EXPECT_EQ(s.getInt("kept"), 5);
    // The limit covers the whole log of this opening, so 5000 bad lines cannot flood it; the total
    // is still told, in the last line.
    EXPECT_LE(Log::count(), 102u);
    EXPECT_NE(Log::lines().back().text.find("5000 lines skipped"), std::string::npos) << Log::lines().back().text;
}

TEST_F(SettingsTest, NonFiniteFloatsAreRefused) {
    Settings s(file());
    s.setFloat("HighScore", 7.0f);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        // Cleared for each value, so the count of 1 below belongs to this one refused call.
        Log::clear();
        s.setFloat("HighScore", bad);
        EXPECT_EQ(s.getFloat("HighScore"), 7.0f) << bad;
        EXPECT_EQ(Log::count(), 1u) << bad;
    }
    // A new object shows that the refused values did not reach the file either.
    EXPECT_EQ(Settings(file()).getFloat("HighScore"), 7.0f);
}

// What is at the settings file's name is not a store: it is moved aside whole (never deleted,
// never followed), the game runs on defaults, and the first save makes a fresh store.
TEST_F(SettingsTest, WhatIsNotARegularFileOrIsHugeIsMovedAside) {
    struct Case {
        const char* what;
        // Puts the foreign thing at the path it is given; the problem text below must then appear
        // in the single warning.
        std::function<void(const std::filesystem::path&)> plant;
        const char* problem;
    };
    // Two of these would hang a reader that simply opened the name: /dev/zero never ends, and
    // opening a FIFO for reading waits for a writer. The linked file and the huge one hold a valid
    // kept=5, so reading them by mistake gives 5 where -1 is expected. The huge file is one byte
    // over the limit.
    const Case cases[] = {
        {"a folder", [](const auto& at) { std::filesystem::create_directories(at / "inside"); }, "is a directory"},
        {"a link to an endless device", [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); },
         "is a symbolic link"},
        {"a link to a regular file",
         [this](const auto& at) {
             writeFile(folder_ / "elsewhere.txt", "int kept=5\n");
             std::filesystem::create_symlink(folder_ / "elsewhere.txt", at);
         },
         "is a symbolic link"},
        {"a FIFO", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "is a FIFO"},
        {"a huge file",
         [](const auto& at) {
             std::ofstream(at) << "int kept=5\n";
             std::filesystem::resize_file(at, Settings::kMaxFileBytes + 1);
         },
         "is larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        c.plant(file());
        Log::clear();
        Settings s(file());
        EXPECT_EQ(s.getInt("kept", -1), -1);
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_NE(Log::lines()[0].text.find(c.problem), std::string::npos) << Log::lines()[0].text;
        std::filesystem::path aside = folder_ / "settings.txt.unreadable-1";
        // symlink_status looks at the name itself. A plain status would follow a moved link and
        // report on its target.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
        s.setInt("kept", 6);
        EXPECT_EQ(Settings(file()).getInt("kept"), 6);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file())));
        if (std::filesystem::exists(folder_ / "elsewhere.txt")) {
            EXPECT_EQ(readFile(folder_ / "elsewhere.txt"), "int kept=5\n") << "a link's target is never written";
        }
    }
}

TEST_F(SettingsTest, AFileWhoseStatusCannotBeReadGivesDefaultsAtOnce) {
    const std::filesystem::path cases[] = {
        folder_ / std::string(6000, 'd') / "settings.txt",  // a path too long for the system
        folder_ / "plain-file" / "settings.txt",            // a parent that is not a folder
    };
    // Also creates folder_, so in the second case the parent exists but is a regular file.
    writeFile(folder_ / "plain-file", "x");
    for (const std::filesystem::path& path : cases) {
        Log::clear();
        Settings s(path);
        EXPECT_FALSE(s.hasKey("anything"));
        ASSERT_EQ(Log::count(), 1u);
        EXPECT_NE(Log::lines()[0].text.find("cannot be read"), std::string::npos);
        // Saves fail too; that is said once, not at every write.
        for (int i = 0; i < 3; ++i) s.setInt("k", i);
        // The last of the three values is still served from memory although no save succeeded.
        EXPECT_EQ(s.getInt("k"), 2);
        // One warning from opening and one from the first failed save; the second and third
        // failures add none.
        EXPECT_EQ(Log::count(), 2u);
    }
}

TEST_F(SettingsTest, ASaveNeverWritesThroughAPlantedLink) {
    writeFile(folder_ / "victim.txt", "precious\n");
    Settings(file()).setInt("level", 4);
    // A link at the temporary file's name, and then one in place of the store itself.
    std::filesystem::create_symlink(folder_ / "victim.txt", folder_ / "settings.txt.tmp");
    Settings s(file());
    // The save needs the temporary name that the link holds. It must get rid of the link itself,
    // as writing through it would change victim.txt.
    s.setInt("level", 5);
    EXPECT_EQ(readFile(folder_ / "victim.txt"), "precious\n");
    EXPECT_EQ(Settings(file()).getInt("level"), 5);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder_ / "settings.txt.tmp")));

    std::filesystem::remove(file());
    std::filesystem::create_symlink(folder_ / "victim.txt", file());
    // The object was opened while the store was still a regular file, so the check has to be made
    // at the save and not only at opening.
    s.setInt("level", 6);
    EXPECT_EQ(readFile(folder_ / "victim.txt"), "precious\n");
    EXPECT_TRUE(std::filesystem::is_symlink(file())) << "only a regular file is replaced";
}

TEST_F(SettingsTest, MissingFileIsEmptyAndWritesLeaveNoTemporaryFile) {
    Settings s(file());
    EXPECT_FALSE(s.hasKey("anything"));
    // Opening and reading alone create nothing, not even the folder.
    EXPECT_FALSE(std::filesystem::exists(folder_));
    for (int i = 0; i < 20; ++i) s.setInt("k" + std::to_string(i), i);
    s.setString("k3", "three");
    s.deleteKey("k4");
    // After 20 + 1 + 1 = 22 changes a temporary file left by any of them would show up in this
    // list.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.txt"});
    EXPECT_EQ(Log::count(), 0u);
}

TEST_F(SettingsTest, TemporaryFileLeftByACrashDoesNotReplaceTheValues) {
    Settings(file()).setInt("level", 4);
    // The first line is a complete entry with another value, so a store that picked up leftovers
    // would report 9.
    writeFile(folder_ / "settings.txt.tmp", "int level=9\nint half-writ");
    Settings s(file());
    EXPECT_EQ(s.getInt("level"), 4);
    s.setInt("level", 5);
    EXPECT_EQ(Settings(file()).getInt("level"), 5);
    // The save after the crash also clears the stale temporary file away.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.txt"});
}

TEST(SettingsFolder, DefaultFolderFollowsXdgDataHome) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The test run has to set this variable; the test does not set it itself.
    ASSERT_NE(dataHome, nullptr);
    // Paths are compared element by element, so the slash at the end counts.
    EXPECT_EQ(Settings::defaultFolder(), std::filesystem::path(dataHome) / "knockabout/");
}

// With no usable preference folder the game keeps its settings for the run, writes nothing into
// the folder it was started from, and says so once.
TEST(SettingsFolder, WithoutAPreferenceFolderNothingIsWrittenAndItIsSaidOnce) {
    // Copied into a string because the setenv below may overwrite the text that getenv points to,
    // and the value is needed for putting it back.
    const std::string dataHome = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path started = std::filesystem::current_path();
    const std::filesystem::path here = std::filesystem::temp_directory_path() / ("knockabout-nopref-" + std::to_string(::getpid()));
    std::filesystem::create_directories(here);
    // A regular file stands in as the data folder, so no folder can be created beneath it.
    std::ofstream(here / "a-file") << "not a folder";
    // The working directory is a folder with known contents, so a file written there by mistake is
    // seen in the listing.
    std::filesystem::current_path(here);
    setenv("XDG_DATA_HOME", (here / "a-file").c_str(), 1);
    Log::clear();
    Log::setEcho(false);
    {
        // The inner scope ends the engine before the folder is listed, so anything written while
        // it shuts down is caught too.
        Engine engine;
        engine.settings().setInt("level", 4);
        engine.settings().setFloat("HighScore", 42.5f);
        EXPECT_EQ(engine.settings().getInt("level"), 4);
        EXPECT_EQ(engine.settings().file(), std::filesystem::path());
    }
    Log::setEcho(true);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    std::filesystem::current_path(started);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(here)) names.push_back(e.path().filename());
    // The names are already collected, and the folder goes before the checks so that a failed one
    // leaves nothing behind.
    std::filesystem::remove_all(here);
    EXPECT_EQ(names, std::vector<std::string>{"a-file"});
    ASSERT_EQ(Log::count(), 1u);
    EXPECT_TRUE(Log::lines()[0].text.ends_with("settings are kept for this run only")) << Log::lines()[0].text;
}

}  // namespace
}  // namespace ka
