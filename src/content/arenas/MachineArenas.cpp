// Arenas of the built world: rooftops, factories, towers, machines; and the survival stand-in.
#include "content/arenas/ArenaCatalogue.h"

namespace ka::arenas {

std::vector<ArenaDefinition> machineArenas() {
    using enum Prop;
    return {
        // Neon rooftops: two buildings with a drop between them, a higher roof at each end.
        {"Map12",
         {rgb(70, 60, 100), rgb(110, 90, 140), rgb(80, 240, 220), rgb(50, 40, 70), rgb(90, 80, 120), rgb(255, 80, 200)},
         {ground(-12, -1.6f, 0, 9), ground(1.6f, 12, 0, 9), ledge(-10, 2.2f, 3.4f, 2.2f), ledge(10, 2.2f, 3.4f, 2.2f)},
         {{Antenna, {-10.5f, 2.2f}, 1}, {Antenna, {10.8f, 2.2f}, 0.8f}, {Lamp, {-3, 0}, 0.9f}, {Lamp, {3, 0}, 0.9f},
          {Crate, {-7, 0}, 0.6f, true}, {Crate, {7.6f, 0}, 0.7f}},
         {{"Parralax", {0, -2}, {3.2f, 0}}}},

        // Scaffold tower: platforms zigzag up from the yard to the top of the crane.
        {"Map14",
         {rgb(110, 120, 110), rgb(230, 180, 60), rgb(255, 110, 80), rgb(80, 85, 80), rgb(220, 170, 50), rgb(255, 80, 60)},
         {ground(-12.5f, 12.5f), ledge(-8.5f, 2.6f, 3, 0.4f), ledge(8.5f, 2.6f, 3, 0.4f), ledge(-3.5f, 5, 3, 0.4f),
          ledge(3.5f, 7.4f, 3, 0.4f), ledge(-2, 9.8f, 3, 0.4f)},
         {{Girder, {-8.5f, 0}, 1}, {Girder, {8.5f, 0}, 1}, {Girder, {-3.5f, 2.6f}, 0.9f}, {Girder, {3.5f, 0}, 2.8f},
          {Crate, {-1.2f, 0}, 0.8f}, {Crate, {11.5f, 0}, 0.7f, true}, {Flag, {-2, 9.8f}, 0.9f}},
         {{"MovibleObject", {0, 4.8f}, {2.4f, 0.4f}, {4, 0}}}},

        // Factory floor: steel plates, a spring plate in the middle and two catwalks.
        {"Map15",
         {rgb(130, 135, 145), rgb(170, 150, 90), rgb(250, 200, 50), rgb(90, 95, 105), rgb(110, 115, 125), rgb(250, 180, 40)},
         {ground(-12.5f, 12.5f), bouncy(0, 0.35f, 2.4f),
          wall(-12.9f, 0, 5, 0.8f), wall(12.9f, 0, 5, 0.8f)},
         {{Girder, {-10.5f, 0}, 1.1f}, {Girder, {10.5f, 0}, 1.1f}, {Lamp, {-3.5f, 0}, 1}, {Lamp, {3.5f, 0}, 1},
          {Crate, {-8, 0}, 0.8f, true}, {Crate, {8.2f, 0}, 0.7f, true}},
         {{"MovibleObject", {-7.5f, 2.825f}, {4, 0.35f}, {0, 2.5f}}, {"MovibleObject", {7.5f, 2.825f}, {4, 0.35f}, {0, 2.5f}}}},

        // Pinball: springy bumpers tilted over a walled table.
        {"Map21",
         {rgb(60, 60, 90), rgb(110, 110, 160), rgb(255, 90, 160), rgb(40, 40, 60), rgb(120, 120, 170), rgb(255, 240, 90)},
         {ground(-11.5f, 11.5f), wall(-12, -3, 7), wall(12, -3, 7), bouncy(-9, 3.4f, 2.6f, 28), bouncy(9, 3.4f, 2.6f, -28),
          bouncy(-2.6f, 2, 1.2f, -20), bouncy(2.6f, 2, 1.2f, 20)},
         {{Lamp, {-7, 0}, 0.8f}, {Lamp, {7, 0}, 0.8f}, {Crystal, {0, 0}, 0.6f}, {Antenna, {-12, 7}, 0.6f},
          {Antenna, {12, 7}, 0.6f}},
         {{"blockrepul", {0, 4.425f}, {2.2f, 0.35f}}}},

        // Moon base: grey dust and craters, launch pads at both ends and a landing deck.
        {"Map24",
         {rgb(170, 170, 180), rgb(120, 130, 150), rgb(110, 230, 255), rgb(90, 90, 105), rgb(140, 140, 150), rgb(90, 230, 255)},
         {ground(-13, 13), bouncy(-10.5f, 0.35f, 2.4f), bouncy(10.5f, 0.35f, 2.4f), ledge(0, 3.4f, 3.4f, 0.4f)},
         {{Crater, {-2.5f, 0}, 1.4f, true}, {Crater, {8, 0}, 1, true}, {Crater, {-7.8f, 0}, 0.8f, true},
          {Antenna, {-12.5f, 0}, 1.3f}, {Lamp, {2.5f, 0}, 0.9f}, {Crystal, {12.3f, 0}, 0.6f}, {Rock, {4, 0}, 0.5f}},
         {{"PropulseurPosition", {0, 0.02f}}}},

        // Crystal lake: two icy shores and a springy floe in the water between them.
        {"Map25",
         {rgb(200, 230, 245), rgb(160, 200, 230), rgb(120, 220, 255), rgb(110, 130, 170), rgb(140, 120, 200), rgb(200, 130, 255)},
         {ground(-12, -1.6f), ground(1.6f, 12), bouncy(0, -0.4f, 2.6f), ledge(-8.5f, 3, 2.6f, 0.4f), ledge(8.5f, 3, 2.6f, 0.4f)},
         {{Crystal, {-10.5f, 0}, 1.6f}, {Crystal, {10.2f, 0}, 1.3f, false, true}, {Crystal, {-2.6f, 0}, 0.7f},
          {Crystal, {7, 0}, 0.6f, true}, {Pine, {-7, 0}, 0.9f}, {Rock, {3, 0}, 0.6f}},
         {{"waveModulation", {0, -0.5f}}}},

        // Sky platform: a floating deck high in the open sky with two tiers above it; no walls.
        {"Map28",
         {rgb(230, 230, 240), rgb(200, 210, 240), rgb(255, 160, 90), rgb(140, 150, 180), rgb(170, 180, 210), rgb(250, 90, 90)},
         {ground(-10, 10, 0, 1.6f), ledge(-6, 3.4f, 3, 0.4f), ledge(6, 3.4f, 3, 0.4f), ledge(0, 6.4f, 3, 0.4f)},
         {{IslandRoot, {0, -1.5f}, 20}, {Flag, {-9, 0}, 1.1f}, {Flag, {9, 0}, 1.1f, false, true}, {Lamp, {-2, 0}, 0.8f},
          {Lamp, {2, 0}, 0.8f}, {Antenna, {0, 6.4f}, 0.7f}},
         {{"Parralax", {0, -6}}},
         -8,
         20},

        // Survival stand-in: a long flat floor until the survival generator builds its own.
        {"SurvivalMap",
         {rgb(120, 120, 125), rgb(150, 150, 160), rgb(250, 180, 60), rgb(80, 80, 90), rgb(140, 140, 150), rgb(250, 200, 80)},
         {ground(-20, 20)},
         {{Rock, {-12, 0}, 0.8f}, {Rock, {9, 0}, 0.6f, true}, {Lamp, {-16, 0}, 1}, {Lamp, {16, 0}, 1}},
         {},
         -7,
         30},
    };
}

}  // namespace ka::arenas
