#pragma once
#include <vector>
#include "platform/Math.h"

namespace ka::arenas {

// An arena as data: its blocks, its look and the places kept for its hazards. ArenaBuilder turns
// one into scene objects. Units are metres; the fighters start with their feet at (-5, 0) and
// (5, 0), so every arena has flat ground there.

// What a block is for: its tag, and which palette colour it wears.
enum class Surface {
    Ground,  // "sol", the main ground
    Ledge,   // "sol", platforms and steps in the ledge colour
    Bouncy,  // "rebond"
    Wall,    // "mur"
};

struct Block {
    Surface surface;
    Vec2 centre;
    Vec2 size;
    float angle = 0;  // degrees
};

// Decorative shapes: drawn, never collide. Each stands on its anchor point (its base).
enum class Prop {
    Rock,
    Tuft,
    Flower,
    Bush,
    Tree,
    Pine,
    Palm,
    Cactus,
    Mushroom,
    Pillar,
    Lamp,
    Crystal,
    Stalactite,  // hangs down from its anchor
    Flag,
    Girder,
    Crate,
    Vine,  // hangs down from its anchor
    Crater,
    Antenna,
    IslandRoot,  // the rocky underside of a floating island; hangs down, scale = island width
};

struct Decoration {
    Prop prop;
    Vec2 at;
    float scale = 1;
    bool front = false;  // drawn over the fighters
    bool flip = false;
};

struct Palette {
    Color ground;
    Color ledge;
    Color bouncy;
    Color wall;
    Color propMain;    // foliage, stone, metal: the prop's body
    Color propSecond;  // trunks, flowers, lights: its detail
};

// A hazard of the arena, named after the component that gives it life: spawners, crumbling and
// breakable blocks, mines, moving platforms, parallax layers, mounds. Blocks that are hazards
// are sized here and left out of the arena's blocks; a moving platform shuttles from `at` to
// `at + travel` and back.
struct HazardAnchor {
    const char* name;
    Vec2 at;
    Vec2 size{};
    Vec2 travel{};
};

struct ArenaDefinition {
    const char* name;
    Palette palette;
    std::vector<Block> blocks;
    std::vector<Decoration> decorations;
    std::vector<HazardAnchor> hazards;
    // The top of the fall-out zone under the playfield.
    float fallOutTop = -7;
    // Half the width between the side fall-out zones.
    float fallOutHalfWidth = 24;
};

constexpr Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

// Shorthands that read like the layout.
constexpr float kBouncyThickness = 0.35f;

// Ground whose top runs from left to right at height top.
constexpr Block ground(float left, float right, float top = 0, float depth = 12) {
    return {Surface::Ground, {(left + right) / 2, top - depth / 2}, {right - left, depth}};
}
// A platform centred on x with its top at height top.
constexpr Block ledge(float x, float top, float width, float thickness = 0.5f) {
    return {Surface::Ledge, {x, top - thickness / 2}, {width, thickness}};
}
constexpr Block bouncy(float x, float top, float width, float angle = 0) {
    return {Surface::Bouncy, {x, top - kBouncyThickness / 2}, {width, kBouncyThickness}, angle};
}
constexpr Block wall(float x, float bottom, float top, float thickness = 1) {
    return {Surface::Wall, {x, (bottom + top) / 2}, {thickness, top - bottom}};
}
// A tilted slab of ground; a positive angle lifts its right end.
constexpr Block slope(Vec2 centre, float length, float angle, float thickness = 1) {
    return {Surface::Ground, centre, {length, thickness}, angle};
}

}  // namespace ka::arenas
