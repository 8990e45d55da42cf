#pragma once
#include <optional>
#include "platform/Math.h"

namespace ka {

// The game's arena rules: per arena index, which of GameBegin's templates is built, the sky
// gradient behind it and the scenery it needs.
class ArenaTable {
public:
    static constexpr int kSurvival = -1;
    static constexpr int kRandom = 21;
    static constexpr int kMenuBackdrop = 22;
    // A random draw with health bars stops here; without them it may reach kHighest.
    static constexpr int kHighestWithHealthBars = 30;
    static constexpr int kHighest = 31;

    enum class Sky { Plain, Clouds, CloudsAndSun, CloudsAndMovedSun };

    struct Entry {
        int index = 0;
        // n builds GameBegin's Map<n>; kSurvivalSlot builds SurvivalMap.
        int templateSlot = 0;
        Color gradientStart;
        Color gradientEnd;
        Sky sky = Sky::Plain;
        // The gradient line's own scale and place, where the arena needs a larger sky.
        std::optional<Vec3> gradientScale;
        std::optional<Vec3> gradientPosition;
        bool hideBoundaries = false;
        // The third boundary object moves this far up along its own vertical axis.
        float thirdBoundaryRise = 0;
    };
    static constexpr int kSurvivalSlot = 0;
    static constexpr int kTemplateSlots = 31;

    // The entry of an arena index; null for "random" and for indices outside -1..31.
    static const Entry* find(int index);
};

}  // namespace ka
