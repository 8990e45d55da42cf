/*
 * Holds the synth recipes for the grapnel, portal, electricity and ink sounds in one constant
 * table and hands them out by reference. Nothing is synthesised here: a caller such as the ink rig
 * passes a recipe to Synth to get a playable sound. The table is filled during static
 * initialisation, so the accessors should not be called from another file's static initialisers.
 */
#include "content/weapons/MechanicsSounds.h"

#include <array>

namespace ka {
namespace {

// A bloop sweeping up over a square undertone, rising from baseHz: a portal shot.
SynthRecipe portalShotAt(const char* name, float baseHz, std::uint32_t seed) {
    // Every pitch is a multiple of baseHz, so both shots keep one shape. At 330 the sine sweeps
    // from 330 to 726 Hz and the square from 165 to 363 Hz; at 495 the sine runs from 495 to 1089
    // Hz.
    return {name,
            {{Waveform::Sine, baseHz, baseHz * 2.2f, 0.5f, 0, 0.12f, {0.005f, 0.05f, 0.5f, 0.1f}, 0},
             {Waveform::Square, baseHz * 0.5f, baseHz * 1.1f, 0.12f, 0, 0.1f, {0.005f, 0.05f, 0.4f, 0.08f}, 2400}},
            0.7f,
            seed};
}

// These values index kRecipes, so both must keep the same order. A new sound needs an entry at the
// same position in each and a larger array size.
enum Recipe { kGrapnelShot, kPortalShot1, kPortalShot2, kPortalPassage, kElectricity, kInkLink, kInkWall, kInkCrate };

// Each recipe: its name, its layers (wave, start and end Hz, level, start and length in seconds,
// envelope, low-pass Hz), its gain and its noise seed.
const std::array<SynthRecipe, 8> kRecipes{{
    {"grapnel-shot",
     {{Waveform::Triangle, 900, 380, 0.5f, 0, 0.05f, {0.001f, 0.05f, 0.3f, 0.1f}, 0},
      {Waveform::WhiteNoise, 0, 0, 0.3f, 0.01f, 0.18f, {0.01f, 0.06f, 0.4f, 0.1f}, 3500},
      {Waveform::Sine, 140, 90, 0.4f, 0, 0.03f, {0.001f, 0.04f, 0.2f, 0.05f}, 0}},
     0.8f, 61},
    portalShotAt("portal-shot-1", 330, 62),
    portalShotAt("portal-shot-2", 495, 63),
    {"portal-passage",
     {{Waveform::Sine, 110, 660, 0.5f, 0, 0.25f, {0.02f, 0.1f, 0.6f, 0.15f}, 0},
      {Waveform::Triangle, 220, 990, 0.25f, 0.03f, 0.2f, {0.02f, 0.08f, 0.5f, 0.15f}, 0},
      {Waveform::PinkNoise, 0, 0, 0.2f, 0, 0.2f, {0.05f, 0.1f, 0.4f, 0.1f}, 1200}},
     0.75f, 64},
    {"electricity",
     {{Waveform::Square, 60, 70, 0.3f, 0, 0.3f, {0.005f, 0.05f, 0.7f, 0.1f}, 900},
      {Waveform::WhiteNoise, 0, 0, 0.45f, 0, 0.3f, {0.002f, 0.03f, 0.5f, 0.08f}, 6000}},
     0.7f, 65},
    {"ink-link",
     {{Waveform::PinkNoise, 0, 0, 0.5f, 0, 0.05f, {0.002f, 0.04f, 0.3f, 0.08f}, 900},
      {Waveform::Sine, 300, 120, 0.4f, 0, 0.05f, {0.002f, 0.05f, 0.3f, 0.06f}, 0}},
     0.8f, 66},
    {"ink-wall",
     {{Waveform::Triangle, 1500, 1400, 0.35f, 0, 0.02f, {0.001f, 0.03f, 0.3f, 0.12f}, 0},
      {Waveform::Sine, 200, 150, 0.5f, 0, 0.04f, {0.001f, 0.05f, 0.3f, 0.08f}, 0},
      {Waveform::WhiteNoise, 0, 0, 0.2f, 0, 0.01f, {0.0005f, 0.01f, 0.2f, 0.03f}, 5000}},
     0.8f, 67},
    {"ink-crate",
     {{Waveform::Sine, 180, 110, 0.6f, 0, 0.06f, {0.002f, 0.06f, 0.3f, 0.1f}, 0},
      {Waveform::Triangle, 420, 300, 0.2f, 0, 0.04f, {0.002f, 0.04f, 0.2f, 0.06f}, 1800}},
     0.8f, 68},
}};

}  // namespace

const SynthRecipe& MechanicsSounds::grapnelShot() { return kRecipes[kGrapnelShot]; }
// 0 picks the first shot and any other value the second, so a bad number cannot index outside the
// table.
const SynthRecipe& MechanicsSounds::portalShot(int which) { return kRecipes[which == 0 ? kPortalShot1 : kPortalShot2]; }
const SynthRecipe& MechanicsSounds::portalPassage() { return kRecipes[kPortalPassage]; }
const SynthRecipe& MechanicsSounds::electricity() { return kRecipes[kElectricity]; }
const SynthRecipe& MechanicsSounds::inkLink() { return kRecipes[kInkLink]; }
const SynthRecipe& MechanicsSounds::inkWall() { return kRecipes[kInkWall]; }
// The last enumerator is 7, the highest index of the eight recipes.
const SynthRecipe& MechanicsSounds::inkCrate() { return kRecipes[kInkCrate]; }

}  // namespace ka
