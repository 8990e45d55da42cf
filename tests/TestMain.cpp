#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include "platform/Log.h"

// Every test run gets its own home so nothing touches the user's settings or caches, and SDL is
// kept off real displays and sound cards.
int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "knockabout-test-XXXXXX").string();
    if (char* dir = mkdtemp(pattern.data())) {
        setenv("HOME", dir, 1);
        setenv("XDG_DATA_HOME", (std::string(dir) + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (std::string(dir) + "/config").c_str(), 1);
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ka::Log::setEchoLevel(ka::LogLevel::Warning);
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(std::getenv("HOME"), ec);
    return result;
}
