/*
 * Renders a recipe into samples and folds whatever lies beyond the loop's length back onto its
 * start, either at once or when a shared clip is first read.
 */
#include "content/MusicLoop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include "platform/audio/ClipsAhead.h"
#include "platform/audio/Synth.h"

namespace ka {

AudioClip MusicLoop::build(const SynthRecipe& recipe, float loopSeconds) {
    return AudioClip(recipe.name, samplesOf(recipe, loopSeconds));
}

std::vector<float> MusicLoop::samplesOf(const SynthRecipe& recipe, float loopSeconds) {
    std::vector<float> samples = Synth::samplesOf(recipe);
    auto loopLength = static_cast<std::size_t>(std::lround(loopSeconds * AudioClip::kSampleRate));
    // A recipe shorter than the loop is padded with silence.
    samples.resize(std::max(samples.size(), loopLength), 0.0f);
    // With a loop of 100 samples, sample 250 is added to sample 50. The length must be above zero
    // here.
    for (std::size_t i = loopLength; i < samples.size(); ++i) samples[i % loopLength] += samples[i];
    samples.resize(loopLength);
    // The folded tail may add to a loud start; the clip stays within -1..1 like every other.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return samples;
}

AudioClipPtr MusicLoop::buildShared(const SynthRecipe& recipe, float loopSeconds) {
    // The lambda holds its own copy of the recipe, since it can run after this call has returned.
    auto clip = std::make_shared<const AudioClip>(recipe.name, [recipe, loopSeconds] { return samplesOf(recipe, loopSeconds); });
    ClipsAhead::offer(clip);
    return clip;
}

}  // namespace ka
