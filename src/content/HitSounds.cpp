/*
 * Describes six blows as layered synthesiser recipes and renders them into clips. Two helpers turn
 * a few pitches into a whole recipe, the two tables call them with three sets of numbers each, and
 * clips() synthesises both tables on its first call. Tables and clips are function-local statics,
 * so the references handed out stay valid for the run.
 */
#include "content/HitSounds.h"

#include "platform/audio/Synth.h"

namespace ka {
namespace {

// The upper partial sits at 2.76 times the ring, not a whole multiple, which sounds metallic: 1320
// Hz gives about 3643 Hz.
SynthRecipe clash(const char* name, float ringHz, float scrapeCutHz, std::uint32_t seed) {
    return {name,
            {
                // Two detuned partials ring like struck steel; the noise is the edges grinding.
                {Waveform::Triangle, ringHz, ringHz * 0.97f, 0.35f, 0, 0.02f, {0.001f, 0.03f, 0.4f, 0.16f}, 0},
                {Waveform::Sine, ringHz * 2.76f, ringHz * 2.7f, 0.2f, 0, 0.01f, {0.001f, 0.02f, 0.3f, 0.12f}, 0},
                {Waveform::WhiteNoise, 0, 0, 0.25f, 0, 0.015f, {0.0005f, 0.015f, 0.2f, 0.04f}, scrapeCutHz},
            },
            0.8f,
            seed};
}

// The knock drops to 45% of its starting pitch, so 150 Hz ends at 67.5 Hz.
SynthRecipe thud(const char* name, float bodyHz, float slapCutHz, std::uint32_t seed) {
    return {name,
            {
                // A falling low knock for the weight of the blow, a burst of filtered noise for the slap.
                {Waveform::Sine, bodyHz, bodyHz * 0.45f, 0.6f, 0, 0.03f, {0.002f, 0.04f, 0.3f, 0.06f}, 0},
                {Waveform::WhiteNoise, 0, 0, 0.35f, 0, 0.01f, {0.0005f, 0.012f, 0.15f, 0.03f}, slapCutHz},
                {Waveform::Triangle, bodyHz * 2.1f, bodyHz * 1.2f, 0.15f, 0.004f, 0.015f, {0.001f, 0.02f, 0.2f, 0.03f}, 2500},
            },
            0.85f,
            seed};
}

}  // namespace

const std::array<SynthRecipe, 3>& HitSounds::weaponClash() {
    static const std::array<SynthRecipe, 3> recipes{
        clash("CoupArme", 1320, 7000, 51),
        clash("CoupArme2", 1570, 8000, 52),
        clash("CoupArme3", 1180, 6000, 53),
    };
    return recipes;
}

const std::array<SynthRecipe, 3>& HitSounds::bodyHit() {
    static const std::array<SynthRecipe, 3> recipes{
        thud("CoupCorps", 150, 3200, 61),
        thud("CoupCorps2", 175, 4000, 62),
        thud("CoupCorps3", 130, 2600, 63),
    };
    return recipes;
}

const HitSounds::Clips& HitSounds::clips() {
    // The first call pays for all six syntheses; later calls only return the reference.
    static const Clips built = [] {
        Clips c;
        for (size_t i = 0; i < 3; ++i) {
            c.clash[i] = Synth::buildShared(weaponClash()[i]);
            c.body[i] = Synth::buildShared(bodyHit()[i]);
        }
        return c;
    }();
    return built;
}

}  // namespace ka
