/*
 * Holds the constant table of thirty fittings and hands out one row by catalogue index. Rows stand
 * in index order, so weapon n sits in slot n - 1, and each row repeats its index for the lookup to
 * check. A member that a row leaves out keeps its default from the header: only weapon 25 sets
 * handling, only 8 and 9 name a grabPiece, only 11 moves behaviourPiece off 0. The indicator lists
 * are vectors, so the table is filled during static initialisation, and another file's static
 * initialiser must not count on it being ready.
 */
#include "content/weapons/WeaponFittings.h"

#include <array>
#include <stdexcept>
#include <string>
#include "content/weapons/WeaponTables.h"

namespace ka {
namespace {

using S = AbilitySound;
// Tints the sprite of piece 0 instead of placing a gem; rows 4, 12, 15 and 16 share it. The other
// indicators are written as piece, place and diameter, with 0.16 when the diameter is left out:
// weapon 5's sits on piece 1, 0.2 along x, and is 0.2 wide.
constexpr IndicatorPlace kOwnSprite{.ownSprite = true};

// Heavy heads take the most health and push hardest; quick blades take a fair share and push
// little; launchers are poor clubs. The ability sound tells the ability's kind. Damage, push and
// handling are tuned with tools/balance so that, computer against computer at level 9, every
// weapon wins 35-65 % of its bouts against the field.
const std::array<WeaponFitting, kWeaponCount> kFittings{{
    {.index = 1, .damage = 0.12f, .push = 25, .clashPush = 2.5f, .sound = S::Jet, .soundPitch = 90},
    {.index = 2, .damage = 0.15f, .push = 25, .clashPush = 3, .sound = S::Jet, .soundPitch = 60},
    {.index = 3, .damage = 0.18f, .push = 20, .clashPush = 2, .indicators = {{0, {0.3f, 0.12f}}},
     .sound = S::Twang, .soundPitch = 180},
    {.index = 4, .damage = 0.045f, .push = 15, .clashPush = 1.5f, .indicators = {kOwnSprite}, .sound = S::Boom,
     .soundPitch = 140},
    {.index = 5, .damage = 0.185f, .push = 20, .clashPush = 2, .indicators = {{1, {0.2f, 0}, 0.2f}},
     .sound = S::Chime, .soundPitch = 660},
    {.index = 6, .damage = 0.056f, .push = 35, .clashPush = 3, .indicators = {{0, {1.25f, 0}, 0.2f}},
     .sound = S::Boom, .soundPitch = 90},
    {.index = 7, .damage = 0.075f, .push = 15, .clashPush = 1.5f, .indicators = {{0, {0.12f, 0.45f}}},
     .sound = S::Twang, .soundPitch = 220},
    {.index = 8, .damage = 0.145f, .push = 30, .clashPush = 3, .indicators = {{0, {0.35f, 0.12f}}},
     .sound = S::Whoosh, .soundPitch = 260,
     .grabPiece = 0},
    {.index = 9, .damage = 0.045f, .push = 35, .clashPush = 2.5f,
     .indicators = {{0, {0.22f, 0.02f}, 0.18f}, {1, {0.22f, 0.02f}, 0.18f}}, .sound = S::Jet, .soundPitch = 120,
     .grabPiece = 0},
    {.index = 10, .damage = 0.21f, .push = 18, .clashPush = 1.8f, .indicators = {{0, {0.42f, 0}}},
     .sound = S::Whoosh, .soundPitch = 420},
    {.index = 11, .damage = 0.36f, .push = 35, .clashPush = 2.5f, .indicators = {{1, {0.3f, 0.08f}}},
     .sound = S::Whoosh, .soundPitch = 200, .behaviourPiece = 1},
    {.index = 12, .damage = 0.35f, .push = 15, .clashPush = 1.5f, .indicators = {kOwnSprite}, .sound = S::Whoosh,
     .soundPitch = 520},
    {.index = 13, .damage = 0.044f, .push = 30, .clashPush = 2.5f, .indicators = {{0, {1.3f, 0}, 0.2f}},
     .sound = S::Chime, .soundPitch = 330},
    {.index = 14, .damage = 0.053f, .push = 20, .clashPush = 2, .indicators = {{0, {0.24f, 0}, 0.14f}},
     .sound = S::Flame, .soundPitch = 150},
    {.index = 15, .damage = 0.05f, .push = 15, .clashPush = 1.5f, .indicators = {kOwnSprite}, .sound = S::Boom,
     .soundPitch = 70},
    {.index = 16, .damage = 0.225f, .push = 15, .clashPush = 1.5f, .indicators = {kOwnSprite}, .sound = S::Zap,
     .soundPitch = 300},
    {.index = 17, .damage = 0.065f, .push = 22, .clashPush = 2, .indicators = {{0, {1.93f, 0}, 0.14f}},
     .sound = S::Chime, .soundPitch = 200},
    {.index = 18, .damage = 0.145f, .push = 18, .clashPush = 2, .indicators = {{1, {0, 0}, 0.14f}},
     .sound = S::Zap, .soundPitch = 110},
    {.index = 19, .damage = 0.028f, .push = 26, .clashPush = 3,
     .indicators = {{0, {0.45f, 0}, 0.12f}, {0, {0.75f, 0}, 0.12f}, {0, {1.05f, 0}, 0.12f}}, .sound = S::Slam,
     .soundPitch = 70},
    {.index = 20, .damage = 0.052f, .push = 28, .clashPush = 2.5f, .indicators = {{0, {0.6f, 0}}},
     .sound = S::Whoosh, .soundPitch = 240},
    {.index = 21, .damage = 0.01f, .push = 15, .clashPush = 1.5f, .indicators = {{0, {0.45f, 0.2f}}},
     .sound = S::Boom, .soundPitch = 110},
    {.index = 22, .damage = 0.06f, .push = 40, .clashPush = 3.5f, .indicators = {{0, {0.35f, 0.2f}, 0.2f}},
     .sound = S::Slam, .soundPitch = 100},
    {.index = 23, .damage = 0.08f, .push = 30, .clashPush = 2.5f, .indicators = {{0, {0.26f, 0}, 0.16f}},
     .sound = S::Chime, .soundPitch = 440},
    {.index = 24, .damage = 0.105f, .push = 24, .clashPush = 2.2f, .indicators = {{0, {1.4f, 0}}},
     .sound = S::Whoosh, .soundPitch = 160},
    {.index = 25, .damage = 0.068f, .push = 10, .clashPush = 0.7f, .handling = 1.5f, .indicators = {{0, {0.2f, 0.05f}, 0.1f}},
     .sound = S::Zap, .soundPitch = 180},
    {.index = 26, .damage = 0.04f, .push = 20, .clashPush = 2, .indicators = {{0, {0.25f, 0.36f}}},
     .sound = S::Boom, .soundPitch = 55},
    {.index = 27, .damage = 0.115f, .push = 30, .clashPush = 2.8f, .indicators = {{1, {0, 0}, 0.14f}},
     .sound = S::Slam, .soundPitch = 90},
    {.index = 28, .damage = 0.07f, .push = 18, .clashPush = 1.8f, .indicators = {{0, {0.3f, 0}, 0.14f}},
     .sound = S::Whoosh, .soundPitch = 600},
    {.index = 29, .damage = 0.03f, .push = 35, .clashPush = 3, .indicators = {{0, {0.66f, 0.05f}, 0.18f}},
     .sound = S::Jet, .soundPitch = 140},
    {.index = 30, .damage = 0.19f, .push = 20, .clashPush = 2, .indicators = {{0, {0.9f, 0}}},
     .sound = S::Whoosh, .soundPitch = 350},
}};

}  // namespace

// The reference points into the table itself, which is constant and lasts until static objects are
// destroyed, so a caller may keep it but must copy the row to alter it.
const WeaponFitting& weaponFitting(int index) {
    // The range tests must come first: evaluation stops at the first one that holds, so index 0
    // never becomes slot -1, which the cast would turn into a huge number. The last test catches a
    // row out of place: with rows 12 and 13 swapped, both lookups throw rather than give the other
    // weapon's values. A row dropped from the end leaves a default one with index 0, which fails
    // too.
    if (index < 1 || index > kWeaponCount || kFittings[static_cast<size_t>(index - 1)].index != index) {
        // The message names the index asked for, even when the row found there carries another.
        throw std::out_of_range("no fitting for weapon index " + std::to_string(index));
    }
    return kFittings[static_cast<size_t>(index - 1)];
}

}  // namespace ka
