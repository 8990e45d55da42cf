#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ka {

// Numbers read from and written to text (settings, scripts, the command line), the same on every
// target: the whole text must spell the number, in the plain form (no spaces, no leading '+',
// no hexadecimal), and real numbers are written in the shortest form that reads back exactly.
// Real numbers go through the C library, not std::from_chars and std::to_chars, which the web
// build's standard library (libc++ 13) lacks for them.
class NumberText {
public:
    template <class Number>
    static std::optional<Number> parse(std::string_view text) {
        if constexpr (std::is_floating_point_v<Number>) {
            return parseReal<Number>(text);
        } else {
            Number value{};
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
            return value;
        }
    }

    static std::string exact(float value);
    static std::string exact(int value) { return std::to_string(value); }

private:
    template <class Real>
    static std::optional<Real> parseReal(std::string_view text);
};

}  // namespace ka
