#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>
#include "platform/Log.h"
#include "platform/Settings.h"

namespace ka {
namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("knockabout-settings-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        Log::clear();
        Log::setEcho(false);  // the warnings are read back below
    }
    void TearDown() override {
        Log::setEcho(true);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path file() const { return folder_ / "settings.txt"; }
    void writeFile(const std::filesystem::path& path, const std::string& contents) {
        std::filesystem::create_directories(path.parent_path());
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
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder_;
};

TEST_F(SettingsTest, ValuesSurviveAReopenAndTheirTypeIsKept) {
    const float floats[] = {0.1f, -0.0f, 1e-45f, std::numeric_limits<float>::max(), 3.14159274f,
                            -std::numeric_limits<float>::infinity()};
    {
        Settings s(file());  // the folder does not exist yet: the first write creates it
        s.setInt("LockFace3", 1);
        s.setInt("min", std::numeric_limits<int>::min());
        for (std::size_t i = 0; i < std::size(floats); ++i) s.setFloat("f" + std::to_string(i), floats[i]);
        s.setString("name", "Ana Lima\nsecond line");
        s.setString("gone", "x");
        s.deleteKey("gone");
    }
    Settings s(file());
    EXPECT_EQ(s.getInt("LockFace3"), 1);
    EXPECT_EQ(s.getInt("min"), std::numeric_limits<int>::min());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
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
            s.setInt("n" + key, static_cast<int>(key.size()));
        }
    }
    Settings s(file());
    EXPECT_EQ(Log::count(), 0u);
    for (const std::string& key : keys) {
        EXPECT_EQ(s.getString(key, "missing"), key) << "key of " << key.size() << " bytes";
        EXPECT_EQ(s.getInt("n" + key, -1), static_cast<int>(key.size()));
    }
}

TEST_F(SettingsTest, UnreadableFileIsMovedAsideAndDefaultsAreUsed) {
    const std::string badFiles[] = {
        "this is not a settings file\n",
        "int LockFace3=one\n",
        "float volume=\n",
        "string name=broken \\x4\n",
        "bool sound=1\n",
        "int only-a-key\n",
    };
    for (std::size_t i = 0; i < std::size(badFiles); ++i) {
        SCOPED_TRACE(badFiles[i]);
        writeFile(file(), "int kept=5\n" + badFiles[i]);
        Log::clear();
        Settings s(file());
        EXPECT_EQ(s.getInt("kept", -1), -1);
        EXPECT_FALSE(std::filesystem::exists(file()));
        std::filesystem::path aside = folder_ / ("settings.txt.unreadable-" + std::to_string(i + 1));
        EXPECT_EQ(readFile(aside), "int kept=5\n" + badFiles[i]);
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_EQ(Log::lines()[0].level, LogLevel::Warning);
        EXPECT_NE(Log::lines()[0].text.find(aside.string()), std::string::npos) << Log::lines()[0].text;
    }
    Settings fresh(file());
    fresh.setInt("kept", 6);
    EXPECT_EQ(Settings(file()).getInt("kept"), 6);
}

TEST_F(SettingsTest, MissingFileIsEmptyAndWritesLeaveNoTemporaryFile) {
    Settings s(file());
    EXPECT_FALSE(s.hasKey("anything"));
    EXPECT_FALSE(std::filesystem::exists(folder_));
    for (int i = 0; i < 20; ++i) s.setInt("k" + std::to_string(i), i);
    s.setString("k3", "three");
    s.deleteKey("k4");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.txt"});
    EXPECT_EQ(Log::count(), 0u);
}

TEST_F(SettingsTest, TemporaryFileLeftByACrashDoesNotReplaceTheValues) {
    Settings(file()).setInt("level", 4);
    writeFile(folder_ / "settings.txt.tmp", "int level=9\nint half-writ");
    Settings s(file());
    EXPECT_EQ(s.getInt("level"), 4);
    s.setInt("level", 5);
    EXPECT_EQ(Settings(file()).getInt("level"), 5);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.txt"});
}

TEST(SettingsFolder, DefaultFolderFollowsXdgDataHome) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(dataHome, nullptr);
    EXPECT_EQ(Settings::defaultFolder(), std::filesystem::path(dataHome) / "knockabout/");
}

}  // namespace
}  // namespace ka
