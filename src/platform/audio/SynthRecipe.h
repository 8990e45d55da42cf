#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ka {

enum class Waveform { Sine, Square, Saw, Triangle, WhiteNoise, PinkNoise };

// Level over a part's life: up to 1 in attack, down to sustain in decay, held until the part's
// length has passed, then down to 0 in release. Times in seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float release = 0.1f;
    bool operator==(const Envelope&) const = default;
};

// One layer of a sound: a waveform whose pitch sweeps from startHz to endHz (exponentially, as
// the ear hears it) over its length, shaped by an envelope, optionally low-pass filtered.
struct SynthPart {
    Waveform wave = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;
    float amplitude = 0.5f;
    float offset = 0.0f;  // seconds after the clip starts
    float length = 0.1f;  // seconds before the release begins
    Envelope envelope;
    float lowPassHz = 0.0f;  // 0: unfiltered
    bool operator==(const SynthPart&) const = default;
};

// A whole sound: its parts are mixed, scaled by gain and kept within -1..1.
struct SynthRecipe {
    std::string name;
    std::vector<SynthPart> parts;
    float gain = 1.0f;
    std::uint32_t noiseSeed = 1;
    bool operator==(const SynthRecipe&) const = default;
};

}  // namespace ka
