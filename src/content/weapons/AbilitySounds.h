#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthRecipe.h"

namespace ka {

// The kinds of sound a released ability makes; each weapon picks one and a pitch.
enum class AbilitySound {
    Jet,      // a burst of thrust: the dash, the spin, the rocket fists
    Whoosh,   // something thrown or swept through the air
    Flame,    // a blade catching fire
    Slam,     // a heavy landing
    Zap,      // an energy shot
    Boom,     // a blast
    Chime,    // a magic power
    Twang,    // a string let go
};

class AbilitySounds {
public:
    static SynthRecipe recipe(const char* name, AbilitySound kind, float pitchHz, std::uint32_t seed);
    // The clip of a recipe, built once and shared.
    static AudioClipPtr clip(const char* name, AbilitySound kind, float pitchHz, std::uint32_t seed);
};

}  // namespace ka
