// The writer and the checker of the settings crash test (tools/settings_crash_test.sh).
//   settings_writer write DIR      writes the store in DIR again and again, printing each value
//                                  once its write returned, until it is killed
//   settings_writer check DIR N [damaged]
//                                  checks the store in DIR after a kill: it must read without a
//                                  complaint and hold the write N that returned, or the next one,
//                                  each value whole; prints the count it holds. With damaged, the
//                                  writer started from a store with a damaged line, which it may
//                                  not have cleaned yet: complaints about it are allowed
#include <cstdio>
#include <cstdlib>
#include <string>
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {

// A value whose every part follows from the count, so that a store mixing two writes shows.
std::string blobFor(long count) {
    std::string blob(static_cast<std::size_t>(count % 5000) * 13, 'x');
    for (std::size_t i = 0; i < blob.size(); i += 7) blob[i] = static_cast<char>('a' + (count + static_cast<long>(i)) % 26);
    return blob;
}

int write(const std::string& folder) {
    ka::Settings settings(std::filesystem::path(folder) / "settings.txt");
    for (long count = settings.getInt("count", 0) + 1;; ++count) {
        // The count goes last: once it is stored, so is the blob it names.
        settings.setString("blob", blobFor(count));
        settings.setFloat("half", static_cast<float>(count) / 2);
        settings.setInt("count", static_cast<int>(count));
        std::printf("%ld\n", count);
        std::fflush(stdout);
    }
}

int check(const std::string& folder, long acknowledged, bool damaged) {
    ka::Log::setEcho(false);
    ka::Settings settings(std::filesystem::path(folder) / "settings.txt");
    auto fail = [&](const std::string& why) {
        std::printf("LOST OR CORRUPT after write %ld: %s\n", acknowledged, why.c_str());
        for (const auto& line : ka::Log::lines()) std::printf("  log: %s\n", line.text.c_str());
        return 1;
    };
    if (ka::Log::count() != 0 && !damaged) return fail("the store did not read cleanly");
    long count = settings.getInt("count", -1);
    if (acknowledged > 0 && count != acknowledged && count != acknowledged + 1) {
        return fail("count " + std::to_string(count));
    }
    if (count < 0) {
        if (acknowledged > 0) return fail("no count");
        std::printf("0\n");
        return 0;
    }
    // The blob and the half may already be one write ahead of the count.
    std::string blob = settings.getString("blob");
    if (blob != blobFor(count) && blob != blobFor(count + 1)) return fail("the blob is of no write");
    float half = settings.getFloat("half", -1);
    if (half != static_cast<float>(count) / 2 && half != static_cast<float>(count + 1) / 2) return fail("half " + std::to_string(half));
    std::printf("%ld\n", count);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 2 ? argv[1] : "";
    if (mode == "write" && argc == 3) return write(argv[2]);
    if (mode == "check" && (argc == 4 || (argc == 5 && std::string(argv[4]) == "damaged"))) {
        return check(argv[2], std::atol(argv[3]), argc == 5);
    }
    std::fprintf(stderr, "usage: settings_writer write DIR | check DIR LAST_ACKNOWLEDGED [damaged]\n");
    return 2;
}
