#include "content/FightSounds.h"

namespace ka {

const SynthRecipe& FightSounds::click() {
    // A falling knock with a soft body under it and a breath of noise for the edge. The layers:
    // wave, start and end Hz, level, start and length in seconds, envelope, low-pass Hz.
    static const SynthRecipe r{"fight-click",
                               {{Waveform::Triangle, 1900, 1100, 0.5f, 0, 0.012f, {0.001f, 0.012f, 0.2f, 0.03f}, 6000},
                                {Waveform::Sine, 520, 430, 0.4f, 0, 0.02f, {0.002f, 0.02f, 0.3f, 0.04f}, 0},
                                {Waveform::WhiteNoise, 0, 0, 0.08f, 0, 0.005f, {0.0005f, 0.005f, 0.1f, 0.012f}, 7000}},
                               0.7f,
                               41};
    return r;
}

}  // namespace ka
