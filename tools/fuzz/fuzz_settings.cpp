// The settings store read from any bytes: it never crashes or hangs, logs only plain lines, and
// what it accepted round-trips: the store it writes reads back without a complaint and writes
// the same bytes again, every float in it finite.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include "FuzzCheck.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {

std::filesystem::path folder() {
    static const std::filesystem::path path = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        return base / ("knockabout-fuzz-settings-" + std::to_string(::getpid()));
    }();
    return path;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void checkLogLines() {
    for (const ka::Log::Line& line : ka::Log::lines()) FUZZ_CHECK(plainLine(line.text));
}

void checkFloatsFinite(const std::string& store) {
    std::istringstream lines(store);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("float ")) continue;
        std::string_view value = std::string_view(line).substr(line.rfind('=') + 1);
        float f = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), f);
        FUZZ_CHECK(ec == std::errc() && std::isfinite(f));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ka::Log::setEcho(false);
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    std::filesystem::path file = folder() / "settings.txt";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    ka::Log::clear();
    {
        ka::Settings first(file);
        first.setInt("fuzz probe", 1);  // a save of what was accepted
    }
    checkLogLines();
    std::string written = readAll(file);
    checkFloatsFinite(written);

    ka::Log::clear();
    ka::Settings second(file);
    FUZZ_CHECK(ka::Log::count() == 0);
    FUZZ_CHECK(second.getInt("fuzz probe") == 1);
    second.setInt("fuzz probe", 1);
    FUZZ_CHECK(readAll(file) == written);
    return 0;
}
