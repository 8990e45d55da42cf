/*
 * Renders three sample recipes through Synth::build and checks the resulting clips by measurable
 * traits: name, length, peak level and a quiet ending. Each RecipeCase pairs a recipe with its
 * expected seconds and peak range, and one parameterised test measures them all. A separate test
 * compares whole sample vectors to show that the noise repeats for one seed and changes with
 * another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include "platform/audio/Synth.h"

namespace ka {
namespace {

SynthRecipe click() {
    SynthPart tick{Waveform::WhiteNoise, 0, 0, 0.6f, 0, 0.01f, {0.001f, 0.008f, 0.0f, 0.01f}, 6000};
    return {"click", {tick}};
}

SynthRecipe boom() {
    // This layer lasts its 0.3 s plus the 0.4 s release, 0.7 s in all; the rumble lasts 0.25 + 0.5
    // = 0.75 s, and the longer one sets the clip's length.
    SynthPart body{Waveform::Sine, 120, 35, 0.8f, 0, 0.3f, {0.005f, 0.1f, 0.5f, 0.4f}, 0};
    SynthPart rumble{Waveform::PinkNoise, 0, 0, 0.5f, 0, 0.25f, {0.002f, 0.1f, 0.3f, 0.5f}, 400};
    return {"boom", {body, rumble}, 1.0f, 7};
}

// Three rising notes, the last one held.
SynthRecipe jingle() {
    Envelope pluck{0.005f, 0.05f, 0.4f, 0.15f};
    // Each note starts 0.12 s after the one before; the last ends at 0.24 + 0.30 + 0.15 = 0.69 s,
    // the length the test expects.
    return {"jingle",
            {{Waveform::Triangle, 523, 523, 0.4f, 0.00f, 0.10f, pluck, 0},
             {Waveform::Triangle, 659, 659, 0.4f, 0.12f, 0.10f, pluck, 0},
             {Waveform::Square, 784, 784, 0.25f, 0.24f, 0.30f, pluck, 3000}}};
}

struct RecipeCase {
    SynthRecipe recipe;
    float seconds;
    float minPeak;
    float maxPeak;
};

void PrintTo(const RecipeCase& c, std::ostream* os) { *os << c.recipe.name; }

class SynthTest : public ::testing::TestWithParam<RecipeCase> {};

TEST_P(SynthTest, ClipHasItsLengthALevelInRangeAndEndsInSilence) {
    const RecipeCase& c = GetParam();
    AudioClip clip = Synth::build(c.recipe);
    EXPECT_EQ(clip.name(), c.recipe.name);
    // One sample of slack absorbs rounding of the length to whole samples.
    EXPECT_NEAR(clip.duration(), c.seconds, 1.0f / AudioClip::kSampleRate);
    float peak = 0;
    for (float s : clip.samples()) peak = std::max(peak, std::abs(s));
    EXPECT_GE(peak, c.minPeak);
    EXPECT_LE(peak, c.maxPeak);
    // The last millisecond is the tail of every release.
    auto tail = clip.samples().end() - AudioClip::kSampleRate / 1000;
    float tailPeak = 0;
    for (auto it = tail; it != clip.samples().end(); ++it) tailPeak = std::max(tailPeak, std::abs(*it));
    EXPECT_LT(tailPeak, 0.01f * peak);
}

INSTANTIATE_TEST_SUITE_P(Recipes, SynthTest,
    ::testing::Values(RecipeCase{click(), 0.02f, 0.05f, 0.6f},
                      RecipeCase{boom(), 0.75f, 0.5f, 0.98f},  // two loud layers are held under full scale
                      RecipeCase{jingle(), 0.69f, 0.2f, 0.8f}),
    [](const auto& info) { return info.param.recipe.name; });

TEST(SynthDeterminismTest, TheSameRecipeGivesTheSameSamples) {
    EXPECT_EQ(Synth::build(boom()).samples(), Synth::build(boom()).samples());
    SynthRecipe otherSeed = boom();
    otherSeed.noiseSeed = 8;
    EXPECT_NE(Synth::build(boom()).samples(), Synth::build(otherSeed).samples());
}

}  // namespace
}  // namespace ka
