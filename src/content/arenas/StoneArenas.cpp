// Arenas of stone: ruins, temples, caves and catacombs.
#include "content/arenas/ArenaCatalogue.h"

namespace ka::arenas {

std::vector<ArenaDefinition> stoneArenas() {
    using enum Prop;
    return {
        // Ruins at dusk: a broken colonnade with a fallen slab floating above the middle.
        {"Map1",
         {rgb(130, 108, 100), rgb(170, 140, 125), rgb(235, 120, 140), rgb(95, 80, 76), rgb(175, 155, 145), rgb(230, 170, 110)},
         {ground(-12, 12), ledge(0, 3.2f, 4), ledge(-10, 1.6f, 2.6f, 0.4f), ledge(10, 1.6f, 2.6f, 0.4f)},
         {{Pillar, {-8.2f, 0}, 1.3f}, {Pillar, {8.2f, 0}, 1.3f}, {Pillar, {-2.6f, 0}, 0.6f}, {Rock, {2.5f, 0}, 0.7f},
          {Rock, {11, 0}, 0.6f, true}, {Tuft, {-5.8f, 0}, 0.9f, true}, {Tuft, {4.2f, 0}, 0.9f, true}},
         {{"Createrrain", {0, 10}}}},

        // Crystal cave: a low ceiling of stalactites, crystals growing from the floor.
        {"Map9",
         {rgb(90, 80, 130), rgb(120, 110, 170), rgb(120, 240, 255), rgb(60, 55, 95), rgb(80, 72, 120), rgb(150, 230, 255)},
         {ground(-12.5f, 12.5f), wall(0, 8, 10, 27), ledge(-9, 3.6f, 2.4f, 0.4f), ledge(9, 3.6f, 2.4f, 0.4f)},
         {{Stalactite, {-10, 8}, 1.2f}, {Stalactite, {-6, 8}, 0.8f}, {Stalactite, {-1.5f, 8}, 1.4f},
          {Stalactite, {3, 8}, 0.9f}, {Stalactite, {7, 8}, 1.3f}, {Stalactite, {11, 8}, 0.8f},
          {Crystal, {-2.5f, 0}, 1}, {Crystal, {7.5f, 0}, 0.8f, false, true}, {Crystal, {-8, 0}, 0.6f, true},
          {Rock, {2.5f, 0}, 0.6f}},
         {{"blockrepul", {0, 2.75f}, {3, 0.5f}}}},

        // Misty temple: a stepped altar between rows of columns.
        {"Map16",
         {rgb(200, 190, 160), rgb(215, 200, 150), rgb(250, 160, 80), rgb(150, 140, 120), rgb(225, 215, 190), rgb(240, 150, 60)},
         {ground(-13, 13), ledge(0, 0.8f, 5, 0.8f), ledge(0, 1.6f, 3, 0.8f), ledge(-10, 3.2f, 3, 0.4f),
          ledge(10, 3.2f, 3, 0.4f)},
         {{Pillar, {-11.5f, 0}, 1.2f}, {Pillar, {-8.5f, 0}, 1.2f}, {Pillar, {8.5f, 0}, 1.2f}, {Pillar, {11.5f, 0}, 1.2f},
          {Lamp, {-2, 1.6f}, 0.6f}, {Lamp, {2, 1.6f}, 0.6f}, {Tuft, {-6, 0}, 0.8f, true}, {Tuft, {6, 0}, 0.8f, true}},
         {{"BlockDes", {0, 2.4f}, {1.6f, 1.6f}}}},

        // Night garden: lanterns and flowers under a stone arch.
        {"Map19",
         {rgb(70, 110, 80), rgb(150, 140, 170), rgb(250, 150, 220), rgb(80, 80, 110), rgb(60, 110, 80), rgb(250, 200, 240)},
         {ground(-12.5f, 12.5f), ledge(0, 3.4f, 5), {Surface::Wall, {-2.8f, 1.3f}, {0.6f, 2.6f}},
          {Surface::Wall, {2.8f, 1.3f}, {0.6f, 2.6f}}, bouncy(-10.5f, 0.35f, 2.2f), bouncy(10.5f, 0.35f, 2.2f)},
         {{Lamp, {-7.5f, 0}, 1}, {Lamp, {7.5f, 0}, 1}, {Bush, {-12, 0}, 0.8f}, {Bush, {12, 0}, 0.8f},
          {Flower, {-4, 0}, 0.8f, true}, {Flower, {4.2f, 0}, 0.7f, true}, {Flower, {0, 0}, 0.9f}, {Vine, {-1.8f, 2.9f}, 0.8f},
          {Vine, {1.5f, 2.9f}, 0.6f}},
         {}},

        // Colosseum: a sand floor in a bowl of stone, banked sides and high walls.
        {"Map20",
         {rgb(210, 180, 130), rgb(180, 150, 120), rgb(240, 110, 100), rgb(130, 105, 90), rgb(185, 165, 145), rgb(200, 60, 60)},
         {ground(-9, 9), slope({-11.1f, 0.4f}, 5, -24), slope({11.1f, 0.4f}, 5, 24), wall(-14, -3, 6, 1.2f),
          wall(14, -3, 6, 1.2f), ledge(0, 3.6f, 3, 0.4f)},
         {{Pillar, {-7.5f, 0}, 1.1f}, {Pillar, {7.5f, 0}, 1.1f}, {Flag, {-14, 6}, 1}, {Flag, {14, 6}, 1, false, true},
          {Rock, {-2, 0}, 0.5f, true}, {Tuft, {2, 0}, 0.8f, true}},
         {{"Trap", {0, 0.25f}}}},

        // Broken bridge: two stone spans with a gap between them and nothing at the ends.
        {"Map29",
         {rgb(150, 120, 120), rgb(180, 150, 140), rgb(255, 150, 120), rgb(110, 90, 90), rgb(160, 135, 130), rgb(240, 200, 120)},
         {ground(-11, -2.6f, 0, 1.2f), ground(2.6f, 11, 0, 1.2f), ledge(0, 3, 2.4f, 0.4f)},
         {{Pillar, {-8, -8.4f}, 2.2f}, {Pillar, {8, -8.4f}, 2.2f}, {Pillar, {-3, -8.4f}, 2.2f}, {Pillar, {3, -8.4f}, 2.2f},
          {Lamp, {-10, 0}, 0.8f}, {Lamp, {10, 0}, 0.8f}, {Rock, {-2, 0}, 0.5f, true}},
         {{"chutebloc", {-1.9f, -0.6f}, {1.4f, 1.2f}}, {"chutebloc", {1.9f, -0.6f}, {1.4f, 1.2f}}},
         -7,
         18},

        // Catacombs: under a vaulted ceiling, crates and ledges between the tombs.
        {"Map31",
         {rgb(120, 100, 90), rgb(150, 120, 100), rgb(230, 170, 90), rgb(80, 65, 60), rgb(130, 110, 100), rgb(255, 170, 80)},
         {ground(-12.5f, 12.5f), wall(0, 7.4f, 9.4f, 27), ledge(-8.5f, 2.8f, 3), ledge(8.5f, 2.8f, 3), ledge(0, 4.6f, 2.6f)},
         {{Pillar, {-11.5f, 0}, 1.1f}, {Pillar, {11.5f, 0}, 1.1f}, {Crate, {-2, 0}, 1}, {Crate, {2.3f, 0}, 0.8f, true},
          {Lamp, {-5.5f, 0}, 0.9f}, {Lamp, {5.5f, 0}, 0.9f}, {Stalactite, {-4, 7.4f}, 0.7f}, {Stalactite, {4, 7.4f}, 0.8f},
          {Stalactite, {9, 7.4f}, 0.6f}},
         {{"BlockDes", {0, 1}, {2, 2}}}},
    };
}

}  // namespace ka::arenas
