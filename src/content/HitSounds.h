#pragma once
#include <array>
#include "platform/audio/SynthRecipe.h"

namespace ka {

// The sounds of blows, synthesised at start-up: three of each so that a flurry does not ring
// like one sample repeated.
class HitSounds {
public:
    // Metal on metal: a bright ring over a short scrape.
    static const std::array<SynthRecipe, 3>& weaponClash();
    // A weapon landing on a fighter: a dull thud with a slap on top.
    static const std::array<SynthRecipe, 3>& bodyHit();
};

}  // namespace ka
