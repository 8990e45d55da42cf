// Open-air arenas under a daylight sky; most show the clouds and the sun.
#include "content/arenas/ArenaCatalogue.h"

namespace ka::arenas {

std::vector<ArenaDefinition> outdoorArenas() {
    using enum Prop;
    return {
        // Meadow: a wide green field with a low hill between the fighters.
        {"Map2",
         {rgb(96, 172, 78), rgb(150, 118, 78), rgb(250, 140, 170), rgb(110, 90, 70), rgb(70, 150, 70), rgb(250, 210, 90)},
         {ground(-13, 13), {Surface::Ground, {0, 0.35f}, {5, 0.7f}}, ledge(-9.5f, 3, 3)},
         {{Tree, {-11, 0}, 1.3f}, {Tree, {10.5f, 0}, 1.1f, false, true}, {Bush, {-7.5f, 0}, 0.9f}, {Bush, {8, 0}, 0.8f},
          {Flower, {-2, 0.7f}, 0.8f, true}, {Flower, {1.6f, 0.7f}, 0.7f, true}, {Tuft, {-4, 0}, 1, true},
          {Tuft, {6, 0}, 1, true}, {Tuft, {11.5f, 0}, 1, true}},
         {{"Createrrain", {0, 10}}}},

        // Twin islands over the void, a small stepping stone between them.
        {"Map3",
         {rgb(120, 190, 90), rgb(200, 170, 120), rgb(255, 120, 160), rgb(120, 100, 80), rgb(80, 160, 80), rgb(255, 230, 120)},
         {ground(-11, -1.5f, 0, 1.4f), ground(1.5f, 11, 0, 1.4f)},
         {{IslandRoot, {-6.25f, -1.3f}, 9.5f}, {IslandRoot, {6.25f, -1.3f}, 9.5f, false, true},
          {Tree, {-9, 0}, 1.1f}, {Pine, {9.5f, 0}, 1.1f}, {Bush, {-3, 0}, 0.7f}, {Rock, {3.2f, 0}, 0.7f},
          {Tuft, {-6.5f, 0}, 1, true}, {Tuft, {7, 0}, 1, true}, {Flower, {-2.2f, 0}, 0.7f, true}},
         {{"MovibleObject", {0, 2.15f}, {2.2f, 0.5f}, {0, 2.5f}}}},

        // Beach: warm sand, a springy board at each end, a driftwood ledge above the middle.
        {"Map5",
         {rgb(236, 206, 140), rgb(170, 120, 80), rgb(255, 110, 90), rgb(150, 110, 80), rgb(60, 160, 90), rgb(200, 120, 60)},
         {ground(-12.5f, 12.5f), bouncy(-10, 0.35f, 2.6f), bouncy(10, 0.35f, 2.6f), ledge(0, 3.2f, 3.4f, 0.4f)},
         {{Palm, {-8, 0}, 1.4f}, {Palm, {7.5f, 0}, 1.2f, false, true}, {Rock, {-1.5f, 0}, 0.8f},
          {Rock, {11.8f, 0}, 0.6f, true}, {Crate, {2.2f, 0}, 0.7f}, {Tuft, {-4, 0}, 0.8f, true}},
         {{"Trap", {0, 0.25f}}}},

        // Snow peaks: icy ground with a ridge in the middle, frozen crystals and pines.
        {"Map6",
         {rgb(232, 240, 250), rgb(170, 200, 230), rgb(120, 220, 255), rgb(120, 130, 160), rgb(50, 100, 90), rgb(150, 220, 255)},
         {ground(-12.5f, 12.5f), ledge(0, 0.6f, 4.4f, 0.6f), ledge(0, 1.2f, 2.2f, 0.6f)},
         {{Pine, {-10, 0}, 1.4f}, {Pine, {-8.4f, 0}, 1}, {Pine, {10.8f, 0}, 1.2f}, {Crystal, {-2.5f, 0}, 0.9f},
          {Crystal, {6.6f, 0}, 0.7f, true}, {Rock, {3.5f, 0}, 0.6f}},
         {{"chutebloc", {8.5f, 2.8f}, {3, 0.4f}}}},

        // Cliffs: two grassy shelves split by a rock column the fighters must climb or go round.
        {"Map7",
         {rgb(104, 176, 86), rgb(170, 150, 120), rgb(255, 150, 80), rgb(130, 115, 100), rgb(70, 140, 70), rgb(255, 200, 220)},
         {ground(-12, -1.5f), ground(1.5f, 12), {Surface::Ledge, {0, -5}, {2.2f, 14}}, ledge(-10, 2.8f, 2.6f),
          ledge(10, 2.8f, 2.6f)},
         {{Flag, {0, 2}, 0.9f}, {Tree, {-8, 0}, 1.2f}, {Bush, {8, 0}, 0.9f}, {Tuft, {-3, 0}, 1, true},
          {Tuft, {3.5f, 0}, 1, true}, {Flower, {6.5f, 0}, 0.8f, true}},
         {}},

        // Green canyon: high rock walls close the floor; ledges cling to them.
        {"Map8",
         {rgb(150, 120, 90), rgb(180, 150, 110), rgb(255, 190, 70), rgb(120, 95, 75), rgb(90, 140, 70), rgb(240, 120, 90)},
         {ground(-10.5f, 10.5f), wall(-11.2f, -12, 4, 1.6f), wall(11.2f, -12, 4, 1.6f), ledge(-8, 2.6f, 2.6f),
          ledge(8, 2.6f, 2.6f), ledge(0, 4.8f, 3)},
         {{Rock, {-9, 0}, 0.9f}, {Bush, {9.3f, 0}, 0.7f}, {Cactus, {-2, 0}, 0.9f}, {Tuft, {3, 0}, 1, true},
          {Tuft, {-6.5f, 0}, 1, true}, {Pine, {-11.2f, 4}, 0.8f}, {Pine, {11.2f, 4}, 0.8f}},
         {{"MeteoreApparition", {0, 12}}}},

        // Sky bridge: a plank bridge between two towers, with a gap near each tower.
        {"Map10",
         {rgb(170, 120, 80), rgb(150, 150, 160), rgb(255, 120, 120), rgb(120, 120, 135), rgb(140, 140, 155), rgb(230, 60, 60)},
         {ground(-12.5f, -8.8f, 0, 0.6f), ground(-7.6f, -1.6f, 0, 0.6f), ground(1.6f, 7.6f, 0, 0.6f), ground(8.8f, 12.5f, 0, 0.6f),
          {Surface::Ledge, {-13.8f, -1.5f}, {2.4f, 9}}, {Surface::Ledge, {13.8f, -1.5f}, {2.4f, 9}}},
         {{Flag, {-13.8f, 3}, 1.1f}, {Flag, {13.8f, 3}, 1.1f, false, true}, {Lamp, {-6.5f, 0}, 0.8f},
          {Lamp, {6.5f, 0}, 0.8f}, {Lamp, {0, 0}, 0.8f}, {Girder, {-2.5f, -3.2f}, 1.1f}, {Girder, {2.5f, -3.2f}, 1.1f}},
         {{"chutebloc", {0, -0.3f}, {3.2f, 0.6f}}}},

        // Green valley, the menu's backdrop: a clean field between two gentle rises.
        {"Map22",
         {rgb(80, 170, 90), rgb(110, 190, 110), rgb(255, 200, 80), rgb(90, 120, 80), rgb(50, 130, 70), rgb(255, 240, 140)},
         {ground(-14, 14), ledge(-10, 1, 4, 1), ledge(10, 1, 4, 1)},
         {{Tree, {-12, 1}, 1.2f}, {Tree, {11.5f, 1}, 1.3f, false, true}, {Bush, {-8.5f, 1}, 0.8f},
          {Bush, {0, 0}, 0.9f}, {Flower, {-2.5f, 0}, 0.7f, true}, {Flower, {3, 0}, 0.8f, true},
          {Tuft, {-6, 0}, 1, true}, {Tuft, {6.5f, 0}, 1, true}},
         {}},

        // Floating isles: one island per fighter, a high one above the gap and two small ones out wide.
        {"Map23",
         {rgb(110, 200, 150), rgb(150, 210, 170), rgb(255, 140, 200), rgb(90, 110, 100), rgb(60, 160, 130), rgb(200, 140, 255)},
         {ground(-7.6f, -2.4f, 0, 1.2f), ground(2.4f, 7.6f, 0, 1.2f), ground(-2, 2, 3.6f, 1), ground(-12.5f, -10, 2, 0.8f),
          ground(10, 12.5f, 2, 0.8f)},
         {{IslandRoot, {-5, -1.1f}, 5.2f}, {IslandRoot, {5, -1.1f}, 5.2f, false, true}, {IslandRoot, {0, 2.6f}, 4},
          {IslandRoot, {-11.25f, 1.2f}, 2.5f}, {IslandRoot, {11.25f, 1.2f}, 2.5f}, {Crystal, {-6.8f, 0}, 0.8f},
          {Crystal, {0.8f, 3.6f}, 0.6f}, {Tuft, {-3.5f, 0}, 1, true}, {Tuft, {6.8f, 0}, 1, true}, {Bush, {3.5f, 0}, 0.6f}},
         {{"Parralax", {0, -4}}}},

        // Wind plateau: a lone mesa top with a step down on each side and flags in the wind.
        {"Map27",
         {rgb(130, 170, 90), rgb(160, 130, 100), rgb(255, 170, 60), rgb(130, 110, 90), rgb(150, 120, 90), rgb(250, 80, 80)},
         {ground(-8.5f, 8.5f), ground(-12.5f, -9.5f, -1.5f), ground(9.5f, 12.5f, -1.5f)},
         {{Flag, {-7.5f, 0}, 1.2f}, {Flag, {7.5f, 0}, 1.2f}, {Rock, {0, 0}, 0.9f}, {Tuft, {-3, 0}, 1, true},
          {Tuft, {3, 0}, 1, true}, {Rock, {-11, -1.5f}, 0.6f}, {Tuft, {11, -1.5f}, 0.9f, true}},
         {{"Createrrain", {0, 10}}}},

        // Rolling hills: ramps rise toward both ends, a springy hump in the middle.
        {"Map30",
         {rgb(120, 180, 70), rgb(170, 140, 90), rgb(255, 120, 180), rgb(110, 100, 80), rgb(80, 150, 60), rgb(250, 240, 120)},
         {ground(-13, 13), slope({-10.3f, 0.6f}, 5, -14), slope({10.3f, 0.6f}, 5, 14), bouncy(0, 0.3f, 2.2f)},
         {{Bush, {-12.3f, 1.3f}, 0.8f}, {Tree, {12.2f, 1.3f}, 1.1f}, {Flower, {-2.5f, 0}, 0.8f, true},
          {Flower, {2.6f, 0}, 0.7f, true}, {Tuft, {-6.5f, 0}, 1, true}, {Tuft, {6, 0}, 1, true}, {Rock, {-8, 0}, 0.5f}},
         {{"Montagne", {-3, 0}}}},
    };
}

}  // namespace ka::arenas
