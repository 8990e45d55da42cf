#include "content/GameManagerSounds.h"

namespace ka {
namespace {

constexpr Envelope kPluck{0.002f, 0.04f, 0.25f, 0.05f};
constexpr Envelope kNote{0.004f, 0.06f, 0.55f, 0.09f};
constexpr Envelope kBuzz{0.005f, 0.03f, 0.8f, 0.06f};

// C major, E, G, C above: the unlock jingle.
constexpr float kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kC6 = 1046.5f;

}  // namespace

const SynthRecipe& GameManagerSounds::click() {
    static const SynthRecipe r{
        "menu-click",
        {
            {Waveform::Sine, 1400, 900, 0.6f, 0, 0.02f, kPluck, 0},
            {Waveform::WhiteNoise, 0, 0, 0.12f, 0, 0.008f, {0.001f, 0.01f, 0.1f, 0.02f}, 5000},
        },
        0.8f,
        11};
    return r;
}

const SynthRecipe& GameManagerSounds::buttonPress() {
    static const SynthRecipe r{
        "button-press",
        {
            {Waveform::Triangle, 660, 660, 0.55f, 0, 0.05f, kNote, 0},
            {Waveform::Triangle, 990, 990, 0.45f, 0.06f, 0.07f, kNote, 0},
        },
        0.85f,
        12};
    return r;
}

const SynthRecipe& GameManagerSounds::wrong() {
    static const SynthRecipe r{
        "wrong",
        {
            {Waveform::Square, 150, 120, 0.35f, 0, 0.09f, kBuzz, 1200},
            {Waveform::Square, 142, 112, 0.35f, 0.12f, 0.11f, kBuzz, 1200},
        },
        0.7f,
        13};
    return r;
}

const SynthRecipe& GameManagerSounds::success() {
    static const SynthRecipe r{
        "skin-unlocked",
        {
            {Waveform::Triangle, kC5, kC5, 0.5f, 0.00f, 0.07f, kNote, 0},
            {Waveform::Triangle, kE5, kE5, 0.5f, 0.08f, 0.07f, kNote, 0},
            {Waveform::Triangle, kG5, kG5, 0.5f, 0.16f, 0.07f, kNote, 0},
            {Waveform::Sine, kC6, kC6, 0.55f, 0.24f, 0.18f, {0.004f, 0.08f, 0.5f, 0.2f}, 0},
            {Waveform::WhiteNoise, 0, 0, 0.06f, 0.24f, 0.05f, {0.002f, 0.05f, 0.2f, 0.1f}, 9000},
        },
        0.8f,
        14};
    return r;
}

}  // namespace ka
