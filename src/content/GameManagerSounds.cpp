#include "content/GameManagerSounds.h"

#include <array>

namespace ka {
namespace {

constexpr Envelope kPluck{0.002f, 0.04f, 0.25f, 0.05f};
constexpr Envelope kNote{0.004f, 0.06f, 0.55f, 0.09f};
constexpr Envelope kBuzz{0.005f, 0.03f, 0.8f, 0.06f};

// C major, E, G, C above: the unlock jingle.
constexpr float kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kC6 = 1046.5f;

// Each recipe: its name, its layers (wave, start and end Hz, level, start and length in seconds,
// envelope, low-pass Hz), its gain and its noise seed.
const std::array<SynthRecipe, 4> kRecipes{{
    {"menu-click",
     {{Waveform::Sine, 1400, 900, 0.6f, 0, 0.02f, kPluck, 0},
      {Waveform::WhiteNoise, 0, 0, 0.12f, 0, 0.008f, {0.001f, 0.01f, 0.1f, 0.02f}, 5000}},
     0.8f, 11},
    {"button-press",
     {{Waveform::Triangle, 660, 660, 0.55f, 0, 0.05f, kNote, 0},
      {Waveform::Triangle, 990, 990, 0.45f, 0.06f, 0.07f, kNote, 0}},
     0.85f, 12},
    {"wrong",
     {{Waveform::Square, 150, 120, 0.35f, 0, 0.09f, kBuzz, 1200},
      {Waveform::Square, 142, 112, 0.35f, 0.12f, 0.11f, kBuzz, 1200}},
     0.7f, 13},
    {"skin-unlocked",
     {{Waveform::Triangle, kC5, kC5, 0.5f, 0.00f, 0.07f, kNote, 0},
      {Waveform::Triangle, kE5, kE5, 0.5f, 0.08f, 0.07f, kNote, 0},
      {Waveform::Triangle, kG5, kG5, 0.5f, 0.16f, 0.07f, kNote, 0},
      {Waveform::Sine, kC6, kC6, 0.55f, 0.24f, 0.18f, {0.004f, 0.08f, 0.5f, 0.2f}, 0},
      {Waveform::WhiteNoise, 0, 0, 0.06f, 0.24f, 0.05f, {0.002f, 0.05f, 0.2f, 0.1f}, 9000}},
     0.8f, 14},
}};

}  // namespace

const SynthRecipe& GameManagerSounds::click() { return kRecipes[0]; }
const SynthRecipe& GameManagerSounds::buttonPress() { return kRecipes[1]; }
const SynthRecipe& GameManagerSounds::wrong() { return kRecipes[2]; }
const SynthRecipe& GameManagerSounds::success() { return kRecipes[3]; }

}  // namespace ka
