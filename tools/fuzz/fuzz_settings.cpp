// The settings store's text read from any bytes: it never crashes or hangs, says what it skipped
// in plain lines only, and what it accepted round-trips: the text it writes reads back whole,
// without a skipped line, and writes the same bytes again; every float in it is finite.
// Files stay out of it, so that each input costs microseconds (the store's file handling has
// its own tests and the crash test).
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include "FuzzCheck.h"
#include "platform/SettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ka::SettingsText;
    SettingsText::Parsed first = SettingsText::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(static_cast<int>(first.problems.size()) == std::min(first.skipped, SettingsText::kReportedLines));
    for (const std::string& problem : first.problems) FUZZ_CHECK(plainLine(problem));
    for (const auto& [key, value] : first.values) {
        if (const float* f = std::get_if<float>(&value)) FUZZ_CHECK(std::isfinite(*f));
    }

    std::string written = SettingsText::format(first.values);
    SettingsText::Parsed second = SettingsText::parse(written);
    FUZZ_CHECK(second.skipped == 0);
    FUZZ_CHECK(second.values == first.values);
    FUZZ_CHECK(SettingsText::format(second.values) == written);
    return 0;
}
