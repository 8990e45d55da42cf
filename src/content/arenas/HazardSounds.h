#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthRecipe.h"

namespace ka {

// The arena hazards' own sounds, synthesised once for the run.
class HazardSounds {
public:
    struct Clips {
        AudioClipPtr mineArmed;
        AudioClipPtr moundRising;
    };
    static const Clips& clips();

    // Two quick rising beeps: a mine about to go off.
    static const SynthRecipe& mineArmed();
    // A low rumble of earth pushing up.
    static const SynthRecipe& moundRising();
};

}  // namespace ka
