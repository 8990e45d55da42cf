#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthRecipe.h"

namespace ka {

// Builds a clip that loops without a seam: the recipe is synthesised, and whatever still rings
// past the loop's length (the last notes' releases) is laid over the clip's start, where the
// next pass plays it.
class MusicLoop {
public:
    static AudioClip build(const SynthRecipe& recipe, float loopSeconds);
    static std::vector<float> samplesOf(const SynthRecipe& recipe, float loopSeconds);
    // Synthesised when first read (or ahead, with a sound device).
    static AudioClipPtr buildShared(const SynthRecipe& recipe, float loopSeconds);
};

}  // namespace ka
