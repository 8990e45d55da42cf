/*
 * Builds music clips with MusicLoop and measures their samples without playing them. The fight
 * loop is checked for length, peak, loudness and the step where its end meets its start. A second
 * test compares a loop shorter than its recipe with Synth's full render of the same recipe, which
 * pins how the overhang is folded back.
 */
#include "content/MusicLoop.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "content/MusicRecipes.h"
#include "platform/audio/Synth.h"

namespace ka {
namespace {

float rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / count));
}

TEST(MusicLoopTest, TheMusicIsAQuietLoopOfAFewBarsWithNoSeam) {
    const AudioClip clip = MusicLoop::build(MusicRecipes::fightLoop(), MusicRecipes::fightLoopSeconds());
    const std::vector<float>& s = clip.samples();
    // Samples are whole, so the clip may miss the asked length by up to one sample.
    EXPECT_NEAR(clip.duration(), MusicRecipes::fightLoopSeconds(), 1.0f / AudioClip::kSampleRate);
    EXPECT_GE(clip.duration(), 8.0f);
    EXPECT_LE(clip.duration(), 16.0f);

    float peak = 0, steepest = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        peak = std::max(peak, std::abs(s[i]));
        steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.7f) << "headroom under the effects";
    float whole = rms(s, 0, s.size());
    EXPECT_GT(whole, 0.06f);
    EXPECT_LT(whole, 0.2f);

    // Wrapping from the last sample to the first is no bigger a step than the clip takes anyway,
    // and the first beat is as loud as the rest: the last notes' tails ring on into it.
    EXPECT_LE(std::abs(s.front() - s.back()), steepest);
    auto beat = static_cast<std::size_t>(s.size() / 16);
    EXPECT_NEAR(rms(s, 0, beat), whole, 0.25f * whole);
}

TEST(MusicLoopTest, TailsPastTheLoopAreLaidOverItsStart) {
    SynthRecipe ringing{"ringing", {{Waveform::Sine, 220, 220, 0.5f, 0.0f, 1.0f, {0.01f, 0.1f, 0.8f, 0.5f}, 0}}, 1, 1};
    const std::vector<float> full = Synth::build(ringing).samples();
    const AudioClip loop = MusicLoop::build(ringing, 1.2f);
    const std::size_t length = loop.samples().size();
    // 1.2 s at 44100 samples a second.
    ASSERT_EQ(length, 52920u);
    for (std::size_t i : {std::size_t{10}, std::size_t{5000}, length - 1}) {
        // What rings past the loop's end is added to the start: sample 10 gets full[52930] on top.
        // Places beyond the full render count as silence.
        float tail = i + length < full.size() ? full[i + length] : 0.0f;
        EXPECT_FLOAT_EQ(loop.samples()[i], full[i] + tail) << i;
    }
}

}  // namespace
}  // namespace ka
