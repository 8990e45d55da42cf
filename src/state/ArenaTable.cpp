#include "state/ArenaTable.h"

#include <array>

namespace ka {
namespace {

constexpr Color rgb255(float r, float g, float b) { return {r / 255, g / 255, b / 255}; }

using Sky = ArenaTable::Sky;
using Entry = ArenaTable::Entry;

// Colours are tuned by eye per arena; several arenas share a sky.
constexpr Color kDusk = rgb255(41, 34, 34);
constexpr Color kDuskEnd = rgb255(200, 150, 150);
constexpr Color kDayBlue = rgb255(60, 60, 250);
constexpr Color kDayHaze = rgb255(200, 200, 210);
constexpr Color kForest = rgb255(50, 140, 50);
constexpr Color kStone = rgb255(100, 100, 100);
constexpr Color kPlum = rgb255(60, 30, 50);
constexpr Color kPlumEnd = rgb255(150, 100, 100);

Entry arena(int index, int slot, Color start, Color end, Sky sky = Sky::Plain) {
    Entry e;
    e.index = index;
    e.templateSlot = slot;
    e.gradientStart = start;
    e.gradientEnd = end;
    e.sky = sky;
    return e;
}

Entry survivalArena() {
    Entry e = arena(ArenaTable::kSurvival, ArenaTable::kSurvivalSlot, rgb255(85, 85, 85), {1, 1, 1});
    e.gradientScale = Vec3{5, 420, 1};
    e.hideBoundaries = true;
    return e;
}

Entry arenaWithRaisedWall() {
    Entry e = arena(16, 14, {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f});
    e.thirdBoundaryRise = 5;
    return e;
}

// Meteors start at height 40, above the playfield's usual ceiling: on the arenas they rain on,
// the ceiling stands higher, so that they fall into the fight.
constexpr float kMeteorCeilingRise = 8;

Entry meteorArena(int index, int slot, Color start, Color end, Sky sky = Sky::Plain) {
    Entry e = arena(index, slot, start, end, sky);
    e.thirdBoundaryRise = kMeteorCeilingRise;
    return e;
}

Entry openSkyArena() {
    // A pale dawn high above the clouds: a deep blue sky hid the blue fighter and its score.
    Entry e = arena(28, 28, {0.99f, 0.87f, 0.74f}, {0.62f, 0.72f, 0.93f});
    e.gradientScale = Vec3{50, 548, 1};
    e.gradientPosition = Vec3{11, 116, 27.9f};
    e.hideBoundaries = true;
    return e;
}

Entry unwalledArena() {
    Entry e = arena(29, 29, kPlum, kPlumEnd);
    e.hideBoundaries = true;
    return e;
}

// "Random" is resolved before anything is built; it only keeps the table's indices in step.
Entry randomPlaceholder() {
    Entry e;
    e.index = ArenaTable::kRandom;
    return e;
}

// Index i + 1 of the table is arena index i; index 21 ("random") has no entry of its own.
const std::array<Entry, 33>& entries() {
    static const std::array<Entry, 33> table{
        survivalArena(),
        arena(0, 1, kDusk, kDuskEnd),
        arena(1, 2, kDayBlue, rgb255(150, 150, 160), Sky::CloudsAndSun),
        arena(2, 3, kDayBlue, kDayHaze, Sky::CloudsAndMovedSun),
        arena(3, 4, kForest, kStone),
        arena(4, 5, kDayBlue, kDayHaze, Sky::CloudsAndMovedSun),
        arena(5, 16, {0.7f, 0.7f, 0.7f}, {0.4f, 0.4f, 0.8f}),
        arena(6, 7, kDayBlue, kDayHaze, Sky::CloudsAndMovedSun),
        meteorArena(7, 8, {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, Sky::CloudsAndMovedSun),
        arena(8, 9, rgb255(17, 50, 210), rgb255(200, 100, 210)),
        arena(9, 10, kDayBlue, kDayHaze, Sky::CloudsAndMovedSun),
        arena(10, 11, kForest, kStone),
        // Plum to amber: a red top hid the red score.
        arena(11, 12, rgb255(76, 16, 70), rgb255(250, 170, 110)),
        arena(12, 13, kForest, {0.7f, 0.2f, 0.5f}),
        meteorArena(13, 17, {0.8f, 0.1f, 0.3f}, rgb255(50, 190, 50)),
        arena(14, 15, {0.6f, 0.6f, 0.6f}, {0.7f, 0.7f, 0.7f}),
        arena(15, 6, {0, 0, 0.3f}, {0.8f, 0.9f, 1}, Sky::CloudsAndMovedSun),
        arenaWithRaisedWall(),
        arena(17, 18, kPlum, kPlumEnd),
        arena(18, 19, rgb255(70, 70, 170), rgb255(200, 150, 190)),
        arena(19, 20, kDusk, kDuskEnd),
        arena(20, 21, kStone, kDuskEnd),
        randomPlaceholder(),
        arena(22, 22, kDayBlue, rgb255(0, 156, 85)),
        arena(23, 23, {0.3f, 0.2f, 0.6f}, {0, 0.63f, 0.58f}, Sky::CloudsAndMovedSun),
        arena(24, 24, {0.3f, 0.2f, 0.8f}, {0.8f, 0.8f, 0.8f}),
        // Violet to pale ice: a cyan top blended with the blue fighter.
        arena(25, 25, {0.7f, 0.2f, 0.9f}, {0.75f, 0.92f, 0.98f}),
        arena(26, 26, {0.3f, 0.4f, 1}, {0.3f, 0.7f, 0.2f}),
        arena(27, 27, kDayBlue, kDayHaze, Sky::Clouds),
        openSkyArena(),
        unwalledArena(),
        arena(30, 31, kDusk, kDuskEnd),
        arena(31, 30, kDayBlue, kDayHaze),
    };
    return table;
}

}  // namespace

const ArenaTable::Entry* ArenaTable::find(int index) {
    if (index < kSurvival || index > kHighest || index == kRandom) return nullptr;
    return &entries()[static_cast<size_t>(index + 1)];
}

}  // namespace ka
