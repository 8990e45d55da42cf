#pragma once
#include "platform/Math.h"

namespace ka::balance {

// The look both balance pictures share: a dark page, light text, and one diverging colour scale
// from a losing orange through a pale even to a winning teal.
struct ChartStyle {
    static constexpr Color kPage{0.11f, 0.12f, 0.15f, 1};
    static constexpr Color kText{0.92f, 0.93f, 0.95f, 1};
    static constexpr Color kFaintText{0.62f, 0.65f, 0.72f, 1};
    static constexpr Color kDarkText{0.10f, 0.11f, 0.13f, 1};
    static constexpr Color kEmpty{0.22f, 0.23f, 0.27f, 1};
    static constexpr Color kGrid{0.30f, 0.32f, 0.38f, 1};
    static constexpr Color kBand{0.18f, 0.21f, 0.27f, 1};

    // share 0..1 (0.5 even) to its colour.
    static Color scale(double share);
    // Whether text on that colour reads better dark than light.
    static bool wantsDarkText(Color background);
};

}  // namespace ka::balance
