// Prints the level and the loop seam of the game's synthesised sounds and writes each to a WAV
// file, for listening and for tuning the recipes.
//   sound_check [OUTPUT_DIR]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include "content/FighterSounds.h"
#include "content/FightSounds.h"
#include "content/GameManagerSounds.h"
#include "content/MusicLoop.h"
#include "content/MusicRecipes.h"
#include "platform/audio/Synth.h"

namespace {

using ka::AudioClip;

// Sends the lowest byte first, the order WAV files use, whatever the byte order of the host:
// 0x0102 in two bytes goes out as 02 01.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// 16-bit mono PCM.
void writeWav(const AudioClip& clip, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // The sizes stand in the header ahead of the samples, so they are worked out before anything
    // is written, at two bytes a sample.
    auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
    out.write("RIFF", 4);
    // Counts all that follows this field: 4 bytes of WAVE, 24 of the format chunk and 8 of the
    // data chunk's header make 36, then the samples.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 1, 2);
    put(out, AudioClip::kSampleRate, 4);
    put(out, AudioClip::kSampleRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (float s : clip.samples()) {
        // Clamping before the scaling makes a sample beyond full scale flatten instead of wrapping
        // round in 16 bits: 1.5 gives 32767 and -1.0 gives -32767.
        auto pcm = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        put(out, static_cast<std::uint16_t>(pcm), 2);
    }
}

// Measures the clip in one pass, then writes it. The seam step is the jump from the last sample
// back to the first, as heard when the clip loops; the steepest step between neighbours is the
// yardstick for it, since a seam well above it stands out as a click.
void report(const AudioClip& clip, const std::filesystem::path& dir) {
    const auto& s = clip.samples();
    double sum = 0;
    float peak = 0, steepest = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        peak = std::max(peak, std::abs(s[i]));
        if (i > 0) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
    }
    // An empty clip has no mean and no first or last sample, so its figures are printed as 0.
    float rms = s.empty() ? 0 : static_cast<float>(std::sqrt(sum / s.size()));
    float seam = s.empty() ? 0 : std::abs(s.front() - s.back());
    std::printf("%-14s %6.2f s  peak %.3f  rms %.3f  first %+.4f  last %+.4f  seam step %.4f  steepest step %.4f\n",
                clip.name().c_str(), clip.duration(), peak, rms, s.empty() ? 0 : s.front(), s.empty() ? 0 : s.back(),
                seam, steepest);
    writeWav(clip, dir / (clip.name() + ".wav"));
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir = argc > 1 ? argv[1] : ".";
    // Made before the first report, because opening an output file does not create its folder.
    std::filesystem::create_directories(dir);
    report(ka::MusicLoop::build(ka::MusicRecipes::fightLoop(), ka::MusicRecipes::fightLoopSeconds()), dir);
    for (const ka::SynthRecipe* r : {&ka::FightSounds::click(), &ka::FighterSounds::powerJump(),
                                     &ka::FighterSounds::shield(), &ka::GameManagerSounds::click()}) {
        report(ka::Synth::build(*r), dir);
    }
    return 0;
}
