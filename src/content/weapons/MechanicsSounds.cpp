#include "content/weapons/MechanicsSounds.h"

namespace ka {

const SynthRecipe& MechanicsSounds::grapnelShot() {
    static const SynthRecipe r{
        "grapnel-shot",
        {
            {Waveform::Triangle, 900, 380, 0.5f, 0, 0.05f, {0.001f, 0.05f, 0.3f, 0.1f}, 0},
            {Waveform::WhiteNoise, 0, 0, 0.3f, 0.01f, 0.18f, {0.01f, 0.06f, 0.4f, 0.1f}, 3500},
            {Waveform::Sine, 140, 90, 0.4f, 0, 0.03f, {0.001f, 0.04f, 0.2f, 0.05f}, 0},
        },
        0.8f,
        61};
    return r;
}

const SynthRecipe& MechanicsSounds::portalShot(int which) {
    auto shot = [](const char* name, float baseHz, std::uint32_t seed) {
        return SynthRecipe{name,
                           {
                               {Waveform::Sine, baseHz, baseHz * 2.2f, 0.5f, 0, 0.12f, {0.005f, 0.05f, 0.5f, 0.1f}, 0},
                               {Waveform::Square, baseHz * 0.5f, baseHz * 1.1f, 0.12f, 0, 0.1f, {0.005f, 0.05f, 0.4f, 0.08f},
                                2400},
                           },
                           0.7f,
                           seed};
    };
    static const SynthRecipe first = shot("portal-shot-1", 330, 62);
    static const SynthRecipe second = shot("portal-shot-2", 495, 63);
    return which == 0 ? first : second;
}

const SynthRecipe& MechanicsSounds::portalPassage() {
    static const SynthRecipe r{
        "portal-passage",
        {
            {Waveform::Sine, 110, 660, 0.5f, 0, 0.25f, {0.02f, 0.1f, 0.6f, 0.15f}, 0},
            {Waveform::Triangle, 220, 990, 0.25f, 0.03f, 0.2f, {0.02f, 0.08f, 0.5f, 0.15f}, 0},
            {Waveform::PinkNoise, 0, 0, 0.2f, 0, 0.2f, {0.05f, 0.1f, 0.4f, 0.1f}, 1200},
        },
        0.75f,
        64};
    return r;
}

const SynthRecipe& MechanicsSounds::electricity() {
    static const SynthRecipe r{
        "electricity",
        {
            {Waveform::Square, 60, 70, 0.3f, 0, 0.3f, {0.005f, 0.05f, 0.7f, 0.1f}, 900},
            {Waveform::WhiteNoise, 0, 0, 0.45f, 0, 0.3f, {0.002f, 0.03f, 0.5f, 0.08f}, 6000},
        },
        0.7f,
        65};
    return r;
}

const SynthRecipe& MechanicsSounds::inkLink() {
    static const SynthRecipe r{
        "ink-link",
        {
            {Waveform::PinkNoise, 0, 0, 0.5f, 0, 0.05f, {0.002f, 0.04f, 0.3f, 0.08f}, 900},
            {Waveform::Sine, 300, 120, 0.4f, 0, 0.05f, {0.002f, 0.05f, 0.3f, 0.06f}, 0},
        },
        0.8f,
        66};
    return r;
}

const SynthRecipe& MechanicsSounds::inkWall() {
    static const SynthRecipe r{
        "ink-wall",
        {
            {Waveform::Triangle, 1500, 1400, 0.35f, 0, 0.02f, {0.001f, 0.03f, 0.3f, 0.12f}, 0},
            {Waveform::Sine, 200, 150, 0.5f, 0, 0.04f, {0.001f, 0.05f, 0.3f, 0.08f}, 0},
            {Waveform::WhiteNoise, 0, 0, 0.2f, 0, 0.01f, {0.0005f, 0.01f, 0.2f, 0.03f}, 5000},
        },
        0.8f,
        67};
    return r;
}

const SynthRecipe& MechanicsSounds::inkCrate() {
    static const SynthRecipe r{
        "ink-crate",
        {
            {Waveform::Sine, 180, 110, 0.6f, 0, 0.06f, {0.002f, 0.06f, 0.3f, 0.1f}, 0},
            {Waveform::Triangle, 420, 300, 0.2f, 0, 0.04f, {0.002f, 0.04f, 0.2f, 0.06f}, 1800},
        },
        0.8f,
        68};
    return r;
}

}  // namespace ka
