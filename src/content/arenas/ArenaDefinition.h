#pragma once
#include <string>
#include <vector>
#include "platform/Math.h"

namespace ka::arenas {

// An arena as data (read from its file): its blocks, its look, its hazards and where the fighters
// start. ArenaBuilder turns one into scene objects. Units are metres before the drawing scale;
// every arena has flat ground under its spawn points.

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
    std::string name;
    Vec2 at;
    Vec2 size{};
    Vec2 travel{};
};

struct ArenaDefinition {
    std::string name;
    Palette palette;
    std::vector<Block> blocks;
    std::vector<Decoration> decorations;
    std::vector<HazardAnchor> hazards;
    // The top of the fall-out zone under the playfield.
    float fallOutTop = -7;
    // Half the width between the side fall-out zones.
    float fallOutHalfWidth = 24;
    // Where the fighters' feet start.
    Vec2 blueSpawn{-5, 0};
    Vec2 redSpawn{5, 0};
};

}  // namespace ka::arenas
