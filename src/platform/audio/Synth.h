#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthRecipe.h"

namespace ka {

// Builds clips from recipes, so the game ships no sound files. The same recipe always gives the
// same samples: noise comes from the recipe's own seed, not from the game's generator.
class Synth {
public:
    static AudioClip build(const SynthRecipe& recipe);
    static std::vector<float> samplesOf(const SynthRecipe& recipe);
    // One shared clip per distinct recipe, asked for once a run and synthesised when first read.
    static AudioClipPtr buildShared(const SynthRecipe& recipe);

    // The length of a part including its release, in seconds.
    static float partDuration(const SynthPart& part);
};

}  // namespace ka
