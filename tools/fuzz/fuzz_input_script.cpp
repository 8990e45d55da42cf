// The stick script parser: an error is one plain line naming the line and leaves no changes;
// an accepted script has steps that never go back and finite values within the stick's reach,
// and written back out it reads as the same script.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include "FuzzCheck.h"
#include "app/InputScript.h"
#include "fighter/TouchJoystick.h"

namespace {

std::string write(const ka::InputScript& script) {
    std::string text;
    char line[128];
    for (const ka::InputScript::Change& c : script.changes()) {
        std::string_view stick = ka::InputScript::name(c.stick);
        if (c.value) {
            std::snprintf(line, sizeof line, "%d %.*s %.9g %.9g\n", c.step, int(stick.size()), stick.data(), c.value->x, c.value->y);
        } else {
            std::snprintf(line, sizeof line, "%d %.*s up\n", c.step, int(stick.size()), stick.data());
        }
        text += line;
    }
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
    }
    std::string again;
    ka::InputScript reread = ka::InputScript::parse(write(script), "fuzz.input", again);
    FUZZ_CHECK(again.empty());
    FUZZ_CHECK(reread.changes().size() == script.changes().size());
    for (std::size_t i = 0; i < script.changes().size(); ++i) {
        const auto& a = script.changes()[i];
        const auto& b = reread.changes()[i];
        FUZZ_CHECK(a.step == b.step && a.stick == b.stick && a.value.has_value() == b.value.has_value());
        if (a.value) FUZZ_CHECK((*a.value - *b.value).length() <= 1e-6f);
    }
    return 0;
}
