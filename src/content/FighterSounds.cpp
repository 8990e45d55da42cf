#include "content/FighterSounds.h"

#include <array>

namespace ka {
namespace {

// Each recipe: its name, its layers (wave, start and end Hz, level, start and length in seconds,
// envelope, low-pass Hz), its gain and its noise seed.
const std::array<SynthRecipe, 2> kRecipes{{
    {"power-jump",
     {{Waveform::PinkNoise, 0, 0, 0.55f, 0, 0.18f, {0.02f, 0.08f, 0.5f, 0.14f}, 1800},
      {Waveform::Sine, 90, 180, 0.6f, 0, 0.08f, {0.003f, 0.06f, 0.3f, 0.08f}, 0},
      {Waveform::Triangle, 260, 720, 0.25f, 0.02f, 0.16f, {0.01f, 0.05f, 0.4f, 0.1f}, 0}},
     0.8f, 21},
    {"shield",
     {{Waveform::Sine, 520, 780, 0.4f, 0, 0.22f, {0.03f, 0.1f, 0.6f, 0.2f}, 0},
      {Waveform::Sine, 1040, 1560, 0.2f, 0.02f, 0.2f, {0.03f, 0.1f, 0.5f, 0.2f}, 0},
      {Waveform::Triangle, 260, 300, 0.25f, 0, 0.25f, {0.05f, 0.1f, 0.6f, 0.2f}, 1500}},
     0.75f, 22},
}};

}  // namespace

const SynthRecipe& FighterSounds::powerJump() { return kRecipes[0]; }
const SynthRecipe& FighterSounds::shield() { return kRecipes[1]; }

}  // namespace ka
