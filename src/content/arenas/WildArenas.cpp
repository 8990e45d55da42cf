// Arenas of forests, swamps, jungles, deserts and fire.
#include "content/arenas/ArenaCatalogue.h"

namespace ka::arenas {

std::vector<ArenaDefinition> wildArenas() {
    using enum Prop;
    return {
        // Pine forest: steps of root and rock climb to a high branch at each side.
        {"Map4",
         {rgb(70, 120, 60), rgb(130, 95, 60), rgb(240, 200, 80), rgb(90, 70, 50), rgb(40, 100, 55), rgb(230, 90, 70)},
         {ground(-12.5f, 12.5f), ledge(-10, 1, 3, 1), ledge(10, 1, 3, 1)},
         {{Pine, {-11.5f, 1}, 1.5f}, {Pine, {-2.5f, 0}, 1.2f}, {Pine, {2.2f, 0}, 1.4f}, {Pine, {11, 1}, 1.3f},
          {Mushroom, {-6.2f, 0}, 0.5f, true}, {Mushroom, {6.5f, 0}, 0.4f, true}, {Tuft, {0, 0}, 1, true},
          {Rock, {9, 1}, 0.5f}},
         {{"chutebloc", {-7.5f, 3.2f}, {2.4f, 0.4f}}, {"chutebloc", {7.5f, 3.2f}, {2.4f, 0.4f}}}},

        // Swamp: two muddy banks and a springy lily pad floating over the sinking middle.
        {"Map11",
         {rgb(90, 110, 60), rgb(120, 100, 70), rgb(120, 210, 90), rgb(70, 80, 60), rgb(70, 120, 60), rgb(230, 120, 200)},
         {ground(-12, -2), ground(2, 12), bouncy(0, -0.6f, 2.4f), ledge(-9.5f, 2.8f, 2.6f, 0.4f)},
         {{Tree, {-11, 0}, 1}, {Mushroom, {-7.8f, 0}, 0.6f}, {Mushroom, {8.5f, 0}, 0.8f}, {Tuft, {-3, 0}, 1.1f, true},
          {Tuft, {3.2f, 0}, 1.1f, true}, {Flower, {6.5f, 0}, 0.6f, true}, {Vine, {-9.5f, 2.4f}, 0.9f},
          {Bush, {10.5f, 0}, 0.9f}},
         {{"waveModulation", {0, -0.5f}}}},

        // Giant mushrooms: their springy caps throw fighters up to the high cap in the middle.
        {"Map13",
         {rgb(120, 90, 140), rgb(160, 120, 170), rgb(255, 110, 150), rgb(90, 70, 100), rgb(90, 160, 100), rgb(240, 80, 130)},
         {ground(-12.5f, 12.5f), bouncy(-9.5f, 2.2f, 2.6f), bouncy(9.5f, 2.2f, 2.6f), bouncy(0, 4.6f, 2.6f)},
         {{Mushroom, {-9.5f, 0}, 2.3f}, {Mushroom, {9.5f, 0}, 2.3f, false, true}, {Mushroom, {0, 0}, 0.6f},
          {Mushroom, {-2.5f, 0}, 0.4f, true}, {Tuft, {2.8f, 0}, 1, true}, {Flower, {-7, 0}, 0.7f, true},
          {Flower, {6.8f, 0}, 0.7f, true}},
         {}},

        // Volcano: black rock around a fiery pit, glowing shards in the cracks.
        {"Map17",
         {rgb(70, 55, 55), rgb(110, 80, 70), rgb(255, 140, 40), rgb(55, 45, 45), rgb(90, 70, 65), rgb(255, 90, 40)},
         {ground(-12, -1.8f), ground(1.8f, 12), ledge(-9, 2.8f, 2.6f), ledge(9, 2.8f, 2.6f), ledge(0, 4.4f, 2.4f, 0.4f)},
         {{Crystal, {-2.6f, 0}, 0.8f}, {Crystal, {2.9f, 0}, 0.6f, false, true}, {Rock, {-7, 0}, 1},
          {Rock, {7.2f, 0}, 0.8f, true}, {Crystal, {10.5f, 0}, 0.9f}, {Rock, {-11, 0}, 0.7f}},
         {{"MeteoreApparition", {0, 12}}}},

        // Desert: sand between two mesas, cacti and bleached rocks.
        {"Map18",
         {rgb(222, 170, 110), rgb(190, 120, 80), rgb(250, 220, 100), rgb(150, 90, 60), rgb(90, 150, 80), rgb(255, 120, 140)},
         {ground(-13, 13), ground(-13, -9, 1.6f, 2), ground(9, 13, 1.6f, 2), ledge(0, 3.4f, 3, 0.4f)},
         {{Cactus, {-7.5f, 0}, 1.2f}, {Cactus, {8, 0}, 1}, {Cactus, {11.5f, 1.6f}, 0.8f, false, true},
          {Rock, {-2, 0}, 0.7f}, {Rock, {3, 0}, 0.5f, true}, {Crater, {0, 0}, 1.2f}, {Palm, {-11.5f, 1.6f}, 1}},
         {{"Montagne", {0, 0}}}},

        // Jungle: two tree-top ledges over the floor and a canopy above, all hung with vines.
        {"Map26",
         {rgb(90, 140, 60), rgb(120, 90, 60), rgb(255, 180, 60), rgb(80, 60, 40), rgb(40, 130, 60), rgb(255, 90, 120)},
         {ground(-12.5f, 12.5f), ledge(-7, 3, 3), ledge(7, 3, 3), ledge(0, 5.6f, 3.4f)},
         {{Palm, {-11, 0}, 1.4f}, {Palm, {11, 0}, 1.3f, false, true}, {Vine, {-7.8f, 2.5f}, 1}, {Vine, {6.4f, 2.5f}, 1.1f},
          {Vine, {0.8f, 5.1f}, 1.2f}, {Vine, {-1.2f, 5.1f}, 0.8f}, {Bush, {-2, 0}, 1}, {Bush, {2.5f, 0}, 0.8f},
          {Flower, {-8.5f, 0}, 0.8f, true}, {Tuft, {5, 0}, 1, true}},
         {}},
    };
}

}  // namespace ka::arenas
