#include "content/arenas/HazardSounds.h"

#include "platform/audio/Synth.h"

namespace ka {

const SynthRecipe& HazardSounds::mineArmed() {
    static const SynthRecipe r{
        "mine-armed",
        {
            {Waveform::Square, 1200, 1500, 0.3f, 0, 0.05f, {0.001f, 0.02f, 0.6f, 0.02f}, 5000},
            {Waveform::Square, 1500, 1900, 0.3f, 0.07f, 0.05f, {0.001f, 0.02f, 0.6f, 0.02f}, 5000},
        },
        0.6f,
        71};
    return r;
}

const SynthRecipe& HazardSounds::moundRising() {
    static const SynthRecipe r{
        "mound-rising",
        {
            {Waveform::WhiteNoise, 0, 0, 0.5f, 0, 0.45f, {0.05f, 0.2f, 0.5f, 0.2f}, 400},
            {Waveform::Sine, 70, 45, 0.5f, 0, 0.5f, {0.03f, 0.2f, 0.5f, 0.2f}, 0},
        },
        0.8f,
        72};
    return r;
}

const HazardSounds::Clips& HazardSounds::clips() {
    static const Clips built{Synth::buildShared(mineArmed()), Synth::buildShared(moundRising())};
    return built;
}

}  // namespace ka
