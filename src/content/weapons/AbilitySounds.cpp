/*
 * Turns a kind of ability sound and a base pitch into a layered synth recipe, and the recipe into
 * a shared clip. Callers that want sound go through the clip function, which asks for a recipe
 * only when its static cache has no entry for the seed. The recipes are plain data computed from
 * the arguments, so they can be had without building audio.
 */
#include "content/weapons/AbilitySounds.h"

#include <map>
#include "platform/audio/Synth.h"

namespace ka {

SynthRecipe AbilitySounds::recipe(const char* name, AbilitySound kind, float f, std::uint32_t seed) {
    using W = Waveform;
    // There is no default case, so a compiler can warn when a new enumerator is left out. Noise
    // layers have zeros where the tonal layers have their pitches; f reaches them, if at all,
    // through the last value, such as f * 12.
    switch (kind) {
        case AbilitySound::Jet:
            // Rising filtered noise with a low saw under it: thrust building up.
            return {name,
                    {{W::WhiteNoise, 0, 0, 0.45f, 0, 0.35f, {0.02f, 0.1f, 0.7f, 0.2f}, f * 12},
                     {W::Saw, f, f * 1.8f, 0.25f, 0, 0.3f, {0.01f, 0.1f, 0.6f, 0.2f}, f * 6},
                     {W::Sine, f * 0.5f, f * 0.9f, 0.3f, 0, 0.3f, {0.01f, 0.1f, 0.6f, 0.2f}, 0}},
                    0.8f,
                    seed};
        case AbilitySound::Whoosh:
            return {name,
                    {{W::PinkNoise, 0, 0, 0.6f, 0, 0.12f, {0.03f, 0.08f, 0.4f, 0.12f}, f * 10},
                     {W::Sine, f, f * 0.5f, 0.2f, 0, 0.12f, {0.01f, 0.08f, 0.3f, 0.1f}, 0}},
                    0.8f,
                    seed};
        case AbilitySound::Flame:
            return {name,
                    {{W::PinkNoise, 0, 0, 0.55f, 0, 0.45f, {0.05f, 0.2f, 0.5f, 0.3f}, f * 8},
                     {W::WhiteNoise, 0, 0, 0.2f, 0, 0.05f, {0.002f, 0.04f, 0.2f, 0.05f}, 6000},
                     {W::Triangle, f, f * 2, 0.15f, 0, 0.3f, {0.02f, 0.1f, 0.5f, 0.2f}, 0}},
                    0.8f,
                    seed};
        // The sine runs from f to 0.3 f, so a pitch of 100 Hz drops to 30. The noise layer holds
        // no f and stays the same at every pitch.
        case AbilitySound::Slam:
            return {name,
                    {{W::Sine, f, f * 0.3f, 0.8f, 0, 0.12f, {0.002f, 0.1f, 0.4f, 0.25f}, 0},
                     {W::WhiteNoise, 0, 0, 0.5f, 0, 0.06f, {0.001f, 0.05f, 0.3f, 0.2f}, 1800},
                     {W::Square, f * 2, f * 0.6f, 0.12f, 0, 0.05f, {0.001f, 0.04f, 0.2f, 0.08f}, 900}},
                    0.9f,
                    seed};
        case AbilitySound::Zap:
            return {name,
                    {{W::Square, f * 2, f * 0.5f, 0.3f, 0, 0.12f, {0.001f, 0.05f, 0.4f, 0.08f}, 5000},
                     {W::Saw, f * 3, f, 0.2f, 0, 0.1f, {0.001f, 0.04f, 0.3f, 0.06f}, 7000}},
                    0.7f,
                    seed};
        case AbilitySound::Boom:
            return {name,
                    {{W::WhiteNoise, 0, 0, 0.7f, 0, 0.15f, {0.001f, 0.15f, 0.4f, 0.35f}, 1500},
                     {W::Sine, f, f * 0.35f, 0.7f, 0, 0.2f, {0.001f, 0.1f, 0.5f, 0.3f}, 0}},
                    0.9f,
                    seed};
        // The layers stand at f, 1.5 f and 2 f, the root, fifth and octave: 400, 600 and 800 Hz
        // for a pitch of 400.
        case AbilitySound::Chime:
            return {name,
                    {{W::Sine, f, f, 0.35f, 0, 0.2f, {0.005f, 0.1f, 0.5f, 0.4f}, 0},
                     {W::Sine, f * 1.5f, f * 1.5f, 0.25f, 0.06f, 0.2f, {0.005f, 0.1f, 0.5f, 0.4f}, 0},
                     {W::Triangle, f * 2, f * 2, 0.15f, 0.12f, 0.2f, {0.005f, 0.1f, 0.5f, 0.4f}, 0}},
                    0.7f,
                    seed};
        case AbilitySound::Twang:
            return {name,
                    {{W::Saw, f, f * 0.98f, 0.35f, 0, 0.15f, {0.001f, 0.2f, 0.2f, 0.2f}, f * 5},
                     {W::WhiteNoise, 0, 0, 0.2f, 0, 0.02f, {0.001f, 0.02f, 0.1f, 0.03f}, 4000}},
                    0.8f,
                    seed};
    }
    // Reached only by a value that matches no case; the recipe then has no layers.
    return {name, {}, 1, seed};
}

AudioClipPtr AbilitySounds::clip(const char* name, AbilitySound kind, float pitchHz, std::uint32_t seed) {
    // Both fighters' weapons of a kind share one clip; built once per run.
    static std::map<std::uint32_t, AudioClipPtr> built;
    // The seed alone is the key. The first call with a seed settles the clip, and the name, kind
    // and pitch of later calls with that seed have no effect, so different sounds need different
    // seeds.
    auto [it, fresh] = built.try_emplace(seed);
    if (fresh) it->second = Synth::buildShared(recipe(name, kind, pitchHz, seed));
    return it->second;
}

}  // namespace ka
