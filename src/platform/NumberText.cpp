#include "platform/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ka {
namespace {

// Only digits, one sign in front or after an exponent mark, a point and an exponent: what
// std::from_chars reads in its general format (plus "inf" and "nan", which strtod also reads).
bool plainRealText(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E' ||
                       c == 'i' || c == 'n' || c == 'f' || c == 'a' || c == 'I' || c == 'N' || c == 'F' || c == 'A';
        if (!allowed) return false;
    }
    return text.front() != '+';
}

}  // namespace

template <class Real>
std::optional<Real> NumberText::parseReal(std::string_view text) {
    if (!plainRealText(text)) return std::nullopt;
    std::string terminated(text);
    char* end = nullptr;
    errno = 0;
    Real value;
    if constexpr (std::is_same_v<Real, float>) {
        value = std::strtof(terminated.c_str(), &end);
    } else {
        value = std::strtod(terminated.c_str(), &end);
    }
    if (end != terminated.c_str() + terminated.size()) return std::nullopt;
    // Out of range is too large, or too small to be anything but zero; a subnormal value is kept.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
    return value;
}

template std::optional<float> NumberText::parseReal<float>(std::string_view);
template std::optional<double> NumberText::parseReal<double>(std::string_view);

std::string NumberText::exact(float value) {
    char text[32];
    // Nine significant digits always read back as the same float; fewer often do.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace ka
