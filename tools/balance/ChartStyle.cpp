/*
 * Computes the charts' share colours by blending linearly between three fixed ones, and picks
 * readable ink for them.
 */
#include "balance/ChartStyle.h"

#include <algorithm>

namespace ka::balance {
namespace {

constexpr Color kLosing{0.85f, 0.36f, 0.16f, 1};
constexpr Color kEven{0.95f, 0.93f, 0.85f, 1};
constexpr Color kWinning{0.07f, 0.50f, 0.52f, 1};

Color mixed(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

// A share of 0.25 lies halfway between losing and even; 0.5 gives exactly kEven.
Color ChartStyle::scale(double share) {
    float t = static_cast<float>(std::clamp(share, 0.0, 1.0));
    return t < 0.5f ? mixed(kLosing, kEven, t * 2) : mixed(kEven, kWinning, t * 2 - 1);
}

// Weighted brightness: kEven reaches about 0.93 and takes dark text, kWinning about 0.37 and takes
// light.
bool ChartStyle::wantsDarkText(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.55f; }

}  // namespace ka::balance
