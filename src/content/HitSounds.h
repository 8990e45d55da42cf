#pragma once
#include <array>
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthRecipe.h"

namespace ka {

// The sounds of blows, synthesised at start-up: three of each so that a flurry does not ring
// like one sample repeated.
class HitSounds {
public:
    // The six clips, synthesised once for the run.
    struct Clips {
        std::array<AudioClipPtr, 3> clash;
        std::array<AudioClipPtr, 3> body;
    };
    static const Clips& clips();

    // Metal on metal: a bright ring over a short scrape.
    static const std::array<SynthRecipe, 3>& weaponClash();
    // A weapon landing on a fighter: a dull thud with a slap on top.
    static const std::array<SynthRecipe, 3>& bodyHit();
};

}  // namespace ka
