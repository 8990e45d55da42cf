/*
 * Turns recipes into mono samples. samplesOf() sizes the buffer to the latest part's end, lets
 * addPart() mix every part into it, then applies the gain and scales down what is too loud. One
 * noise generator runs through all parts, so reordering noise parts changes the samples.
 * buildShared() puts a cache in front and defers the work until the clip is read.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include "platform/audio/ClipsAhead.h"

namespace ka {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / AudioClip::kSampleRate;
// Headroom kept below full scale after mixing.
constexpr float kCeiling = 0.98f;

// Attack, decay and sustain, without the release.
float heldLevel(const Envelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    // With decay 0.05 and sustain 0.6, halfway through the decay gives 1 - 0.4 * 0.5 = 0.8. A zero
    // attack or decay fails its test above, so nothing divides by zero.
    if (t < e.attack + e.decay) return 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
    return e.sustain;
}

float envelopeAt(const SynthPart& part, float t) {
    const Envelope& e = part.envelope;
    if (t < part.length) return heldLevel(e, t);
    if (e.release <= 0) return 0;
    // Release from wherever the level was when the part's length ran out.
    return std::max(0.0f, heldLevel(e, part.length) * (1.0f - (t - part.length) / e.release));
}

// White noise from a small xorshift generator, so recipes do not draw from the game's randomness.
class Noise {
public:
    // Xorshift would stay at zero forever, so a zero seed becomes 1.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float white() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    // Paul Kellet's economy filter: white noise tilted to -3 dB per octave.
    float pink() {
        float w = white();
        b0_ = 0.99765f * b0_ + w * 0.0990460f;
        b1_ = 0.96300f * b1_ + w * 0.2965164f;
        b2_ = 0.57000f * b2_ + w * 1.0526913f;
        return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.25f;
    }

private:
    std::uint32_t state_;
    float b0_ = 0, b1_ = 0, b2_ = 0;
};

float oscillator(Waveform wave, float phase, Noise& noise) {
    switch (wave) {
        case Waveform::Sine: return std::sin(kTwoPi * phase);
        case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Saw: return 2.0f * phase - 1.0f;
        // Phase runs from 0 to 1: 0 gives -1, 0.25 gives 0 and 0.5 gives the peak, 1.
        case Waveform::Triangle: return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Waveform::WhiteNoise: return noise.white();
        case Waveform::PinkNoise: return noise.pink();
    }
    return 0;
}

void addPart(std::vector<float>& out, const SynthPart& part, Noise& noise) {
    float duration = Synth::partDuration(part);
    auto first = static_cast<std::size_t>(std::lround(part.offset * AudioClip::kSampleRate));
    auto count = static_cast<std::size_t>(std::lround(duration * AudioClip::kSampleRate));
    // At least one sample long, so a zero length does not divide by zero in the sweep.
    float sweepSeconds = std::max(part.length, kSampleSeconds);
    float startHz = std::max(part.startHz, 1.0f);
    float endHz = std::max(part.endHz, 1.0f);
    // One-pole smoothing factor; 1 makes the filter pass its input unchanged.
    float lowPass = part.lowPassHz > 0 ? 1.0f - std::exp(-kTwoPi * part.lowPassHz * kSampleSeconds) : 1.0f;
    float phase = 0;
    float filtered = 0;
    // Offset and duration are rounded separately and can overshoot the buffer: 10.5 + 10.5 samples
    // round to 22, but the buffer has 21.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        float t = static_cast<float>(i) * kSampleSeconds;
        // From 440 to 880 Hz, half the length gives about 622 Hz; the release stays at endHz.
        float hz = startHz * std::pow(endHz / startHz, std::min(t / sweepSeconds, 1.0f));
        // Summing the phase step by step keeps the wave continuous while the pitch changes.
        phase += hz * kSampleSeconds;
        phase -= std::floor(phase);
        filtered += lowPass * (oscillator(part.wave, phase, noise) - filtered);
        out[first + i] += filtered * part.amplitude * envelopeAt(part, t);
    }
}

}  // namespace

float Synth::partDuration(const SynthPart& part) { return part.length + std::max(part.envelope.release, 0.0f); }

AudioClip Synth::build(const SynthRecipe& recipe) { return AudioClip(recipe.name, samplesOf(recipe)); }

std::vector<float> Synth::samplesOf(const SynthRecipe& recipe) {
    float seconds = 0;
    for (const SynthPart& part : recipe.parts) seconds = std::max(seconds, part.offset + partDuration(part));
    std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * AudioClip::kSampleRate)), 0.0f);
    Noise noise(recipe.noiseSeed);
    for (const SynthPart& part : recipe.parts) addPart(samples, part, noise);

    float peak = 0;
    for (float& s : samples) {
        s *= recipe.gain;
        peak = std::max(peak, std::abs(s));
    }
    // Quiet sounds are left as they are; a peak of 1.96 halves every sample.
    if (peak > kCeiling) {
        for (float& s : samples) s *= kCeiling / peak;
    }
    return samples;
}

AudioClipPtr Synth::buildShared(const SynthRecipe& recipe) {
    // Scenes ask for the same few recipes at every load: each is built once per run, when first
    // played. Clips are immutable, so sharing one is safe.
    static std::vector<std::pair<SynthRecipe, AudioClipPtr>> built;
    for (const auto& [known, clip] : built) {
        if (known == recipe) return clip;
    }
    // The recipe is captured by copy because the maker can run long after this call returns.
    auto clip = std::make_shared<const AudioClip>(recipe.name, [recipe] { return samplesOf(recipe); });
    ClipsAhead::offer(clip);
    built.emplace_back(recipe, std::move(clip));
    return built.back().second;
}

}  // namespace ka
