#pragma once
#include <array>
#include <string_view>
#include <vector>

namespace ka {

// Where a weapon's ability is worked out.
enum class WeaponFamily { Random, Melee, Projectile, RandomPower, Flail, OwnMechanics };

// One weapon of the catalogue: its index in the game state, its name in the menu, the font size
// of that name, the behaviour class that gives it its ability and the scene objects that carry it
// on each side (activated together).
struct WeaponEntry {
    int index = 0;
    std::string_view displayName;
    int labelSize = 29;
    std::string_view behaviour;
    std::vector<std::string_view> blueObjects;
    std::vector<std::string_view> redObjects;
    WeaponFamily family = WeaponFamily::Random;
};

// The thirty weapons and "Random", by the index stored in GameManager.weaponB / weaponR.
class WeaponCatalogue {
public:
    static constexpr int kRandom = 0;
    static constexpr int kCount = 31;
    // A random pick 0..29 stands for index pick + 1; this value stands for none.
    static constexpr int kNoPick = 31;
    static constexpr int kFirstPick = 0;
    static constexpr int kLastPick = 29;

    static const std::array<WeaponEntry, kCount>& entries();
    // Null outside 0..30.
    static const WeaponEntry* find(int index);
    // The catalogue index a random pick stands for (kNoPick stands for none).
    static int indexForPick(int pick) { return pick + 1; }
    // Whether a side with this stored index and this random pick carries weapon index.
    static bool chosen(int index, int storedIndex, int pick) {
        return storedIndex == index || indexForPick(pick) == index;
    }
};

}  // namespace ka
