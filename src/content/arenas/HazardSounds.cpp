#include "content/arenas/HazardSounds.h"

#include <array>
#include "platform/audio/Synth.h"

namespace ka {
namespace {

// Each recipe: its name, its layers (wave, start and end Hz, level, start and length in seconds,
// envelope, low-pass Hz), its gain and its noise seed.
const std::array<SynthRecipe, 2> kRecipes{{
    {"mine-armed",
     {{Waveform::Square, 1200, 1500, 0.3f, 0, 0.05f, {0.001f, 0.02f, 0.6f, 0.02f}, 5000},
      {Waveform::Square, 1500, 1900, 0.3f, 0.07f, 0.05f, {0.001f, 0.02f, 0.6f, 0.02f}, 5000}},
     0.6f, 71},
    {"mound-rising",
     {{Waveform::WhiteNoise, 0, 0, 0.5f, 0, 0.45f, {0.05f, 0.2f, 0.5f, 0.2f}, 400},
      {Waveform::Sine, 70, 45, 0.5f, 0, 0.5f, {0.03f, 0.2f, 0.5f, 0.2f}, 0}},
     0.8f, 72},
}};

}  // namespace

const SynthRecipe& HazardSounds::mineArmed() { return kRecipes[0]; }
const SynthRecipe& HazardSounds::moundRising() { return kRecipes[1]; }

const HazardSounds::Clips& HazardSounds::clips() {
    static const Clips built{Synth::buildShared(mineArmed()), Synth::buildShared(moundRising())};
    return built;
}

}  // namespace ka
