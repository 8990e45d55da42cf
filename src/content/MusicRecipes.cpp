#include "content/MusicRecipes.h"

#include <cmath>
#include <span>
#include <vector>

namespace ka {
namespace {

constexpr float kBeatSeconds = 60.0f / 96.0f;
constexpr int kBeatsPerLoop = 16;

// A note: when it starts and how long it is written, in beats; key is a MIDI note number.
struct Note {
    float beat;
    float beats;
    int key;
};

// One instrument playing a note table.
struct Voice {
    Waveform wave;
    float amplitude;
    Envelope envelope;
    float lowPassHz;
    // The share of each written note held before its release.
    float held;
    // Slightly off 1 for a second, chorusing copy of a voice.
    float pitchRatio;
    float delayBeats;
    std::span<const Note> notes;
};

// Constant-initialised: the music clip is asked for while the program's statics are made.
constexpr Note kBass[]{
    {0, 1.75f, 48}, {2, 0.75f, 55}, {3, 0.75f, 48},   // C
    {4, 1.75f, 45}, {6, 0.75f, 52}, {7, 0.75f, 45},   // Am
    {8, 1.75f, 41}, {10, 0.75f, 48}, {11, 0.75f, 41}, // F
    {12, 1.75f, 43}, {14, 0.75f, 50}, {15, 0.75f, 43} // G
};

constexpr Note kPad[]{
    {0, 4, 55},  {0, 4, 59},  {0, 4, 64},   // Cmaj7 without its root: G B E
    {4, 4, 55},  {4, 4, 60},  {4, 4, 64},   // Am7: G C E
    {8, 4, 57},  {8, 4, 60},  {8, 4, 64},   // Fmaj7: A C E
    {12, 4, 55}, {12, 4, 59}, {12, 4, 64},  // G6: G B E
};

constexpr Note kMelody[]{
    {0, 1, 76},    {1, 0.5f, 79},  {1.5f, 0.5f, 81}, {2, 1.5f, 79}, {3.5f, 0.5f, 76},
    {4, 1.5f, 72}, {5.5f, 0.5f, 74}, {6, 1, 76},     {7, 1, 79},
    {8, 1, 69},    {9, 1, 72},     {10, 1.5f, 76},  {11.5f, 0.5f, 74},
    {12, 1, 74},   {13, 0.5f, 71}, {13.5f, 0.5f, 74}, {14, 2, 79},
};

constexpr Envelope kBassEnvelope{0.01f, 0.25f, 0.55f, 0.18f};
constexpr Envelope kPadEnvelope{0.5f, 0.6f, 0.8f, 0.9f};
constexpr Envelope kPluckEnvelope{0.008f, 0.3f, 0.3f, 0.35f};

const std::vector<Voice>& voices() {
    static const std::vector<Voice> v{
        {Waveform::Triangle, 0.32f, kBassEnvelope, 500, 0.9f, 1, 0, kBass},
        {Waveform::Triangle, 0.09f, kPadEnvelope, 900, 0.88f, 1, 0, kPad},
        {Waveform::Sine, 0.08f, kPadEnvelope, 0, 0.88f, 1.0035f, 0, kPad},
        {Waveform::Triangle, 0.2f, kPluckEnvelope, 3000, 0.9f, 1, 0, kMelody},
        // The echo, a dotted eighth behind and darker.
        {Waveform::Triangle, 0.07f, kPluckEnvelope, 1600, 0.9f, 1, 0.75f, kMelody},
    };
    return v;
}

float keyHz(int key) { return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f); }  // a pitch: not simulation

SynthRecipe expand() {
    SynthRecipe recipe{"music-loop", {}, 0.8f, 31};
    for (const Voice& voice : voices()) {
        for (const Note& note : voice.notes) {
            float hz = keyHz(note.key) * voice.pitchRatio;
            recipe.parts.push_back({voice.wave, hz, hz, voice.amplitude, (note.beat + voice.delayBeats) * kBeatSeconds,
                                    note.beats * voice.held * kBeatSeconds, voice.envelope, voice.lowPassHz});
        }
    }
    return recipe;
}

}  // namespace

const SynthRecipe& MusicRecipes::fightLoop() {
    static const SynthRecipe recipe = expand();
    return recipe;
}

float MusicRecipes::fightLoopSeconds() { return kBeatsPerLoop * kBeatSeconds; }

}  // namespace ka
