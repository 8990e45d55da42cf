// The input script parser: an error is one plain line naming the line and leaves no changes;
// an accepted script has steps that never go back, finite stick values within the stick's reach
// and presses on the screen, and written back out it reads as the same script.
#include <cmath>
#include <cstdint>
#include <string>
#include "FuzzCheck.h"
#include "app/InputScript.h"
#include "fighter/TouchJoystick.h"

namespace {

std::string write(const ka::InputScript& script) {
    std::string text;
    for (const ka::InputScript::Change& c : script.changes()) text += std::to_string(c.step) + " " + ka::InputScript::text(c) + "\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    ka::InputScript script = ka::InputScript::parse(text, "fuzz.input", error);
    if (!error.empty()) {
        FUZZ_CHECK(plainLine(error));
        FUZZ_CHECK(error.starts_with("fuzz.input:"));
        FUZZ_CHECK(script.changes().empty());
        return 0;
    }
    int previous = 0;
    for (const ka::InputScript::Change& c : script.changes()) {
        FUZZ_CHECK(c.step >= previous);
        previous = c.step;
        if (c.value) {
            FUZZ_CHECK(std::isfinite(c.value->x) && std::isfinite(c.value->y));
            FUZZ_CHECK(c.value->length() <= ka::TouchJoystick::kMaxInput + ka::InputScript::kLengthTolerance);
        }
        FUZZ_CHECK(c.at.x >= 0 && c.at.x <= 1 && c.at.y >= 0 && c.at.y <= 1);
    }
    std::string again;
    ka::InputScript reread = ka::InputScript::parse(write(script), "fuzz.input", again);
    FUZZ_CHECK(again.empty());
    FUZZ_CHECK(reread.changes().size() == script.changes().size());
    for (std::size_t i = 0; i < script.changes().size(); ++i) {
        const auto& a = script.changes()[i];
        const auto& b = reread.changes()[i];
        FUZZ_CHECK(a.step == b.step && a.kind == b.kind && a.stick == b.stick && a.value.has_value() == b.value.has_value());
        if (a.value) FUZZ_CHECK((*a.value - *b.value).length() <= 1e-6f);
        FUZZ_CHECK(a.at.x == b.at.x && a.at.y == b.at.y && a.key == b.key);
    }
    return 0;
}
