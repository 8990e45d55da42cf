#include "content/ComputerStyles.h"

#include <array>

namespace ka {
namespace {

// reach, keepAway, releaseRange, releaseMinimum, swings, lobPerMetre
constexpr ComputerStyle kBlade{3.1f, 0, 4, 0, true, 0};
constexpr ComputerStyle kLong{3.9f, 0, 5, 0, true, 0};
constexpr ComputerStyle kShooter{3.1f, 4, 9, 0, false, 0};
constexpr ComputerStyle kThrower{3.1f, 0, 8, 0, true, 0};
constexpr ComputerStyle kLobber{3.1f, 4, 8, 0, false, 0.12f};
constexpr ComputerStyle kHook{3.4f, 0, 11, 4, true, 0};

constexpr std::array<ComputerStyle, 31> kStyles{{
    kBlade,    // 0 Random: never held
    kBlade,    // 1 Sword
    kBlade,    // 2 Hammer
    kHook,     // 3 Grapnel: fired from afar, it drags the fighter in
    kShooter,  // 4 Gun
    kBlade,    // 5 Scepter
    kLong,     // 6 Flail
    kLobber,   // 7 Bow
    kThrower,  // 8 Boomerang: swung, and thrown from afar
    kBlade,    // 9 Gauntlet
    kBlade,    // 10 Ice cream
    kBlade,    // 11 Boot
    kBlade,    // 12 Dagger
    kBlade,    // 13 Guitar
    kBlade,    // 14 Katana
    kLobber,   // 15 Bomb
    kShooter,  // 16 Portal Gun
    kLong,     // 17 Sickle
    kBlade,    // 18 Circular Saw
    kBlade,    // 19 Axe
    kLong,     // 20 Lance
    kShooter,  // 21 Sniper
    kBlade,    // 22 Shield
    kBlade,    // 23 Infinity Gauntlet
    kLong,     // 24 Spear
    kBlade,    // 25 Lightsaber
    kShooter,  // 26 Bazooka
    kBlade,    // 27 Pickaxe
    kShooter,  // 28 Shuriken
    kBlade,    // 29 Iron Hand
    kLong,     // 30 PaintBrush
}};

}  // namespace

const ComputerStyle* computerStyles() { return kStyles.data(); }

}  // namespace ka
