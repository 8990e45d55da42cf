/*
 * Builds the fixed weapon list once and looks rows up by index. A row ties a display name and
 * family to a behaviour class and to the objects that carry the weapon on the blue and red sides.
 * The behaviour names of rows 1 to 30 are also the keys of ControlTable, matched letter case
 * included, so renaming one means changing both places.
 */
#include "weapons/WeaponCatalogue.h"

namespace ka {
namespace {

using F = WeaponFamily;

// A weapon carried by one object per side.
WeaponEntry single(int index, std::string_view name, int labelSize, std::string_view behaviour,
                   std::string_view blue, std::string_view red, F family) {
    return {index, name, labelSize, behaviour, {blue}, {red}, family};
}

// A weapon carried by two objects per side, activated together.
WeaponEntry pair(int index, std::string_view name, int labelSize, std::string_view behaviour,
                 std::string_view blue, std::string_view blueSecond, std::string_view red, std::string_view redSecond,
                 F family) {
    // All six names are string_views, so swapped arguments still compile: exchanging blueSecond
    // and red would mix the two sides.
    return {index, name, labelSize, behaviour, {blue, blueSecond}, {red, redSecond}, family};
}

// Rows stand in index order because find uses the index as a position; the number written in a row
// must equal its place.
std::array<WeaponEntry, WeaponCatalogue::kCount> build() {
    // Display names and object names do not always agree: "Boomerang" is carried by Boot1, while
    // "Boot" is carried by Chaussure1, and Gauntlet1 belongs to "Infinity Gauntlet", not to
    // "Gauntlet", which uses Punch1.
    return {{
        {0, "Random", 29, "", {}, {}, F::Random},
        single(1, "Sword", 29, "Sword", "Sword1", "Sword2", F::Melee),
        pair(2, "Hammer", 29, "Hammer", "Marteau1", "Marteau11", "Marteau2", "Marteau22", F::Melee),
        pair(3, "Grapnel", 29, "grappin", "Grappin1", "Grappin11", "Grappin2", "Grappin22", F::OwnMechanics),
        single(4, "Gun", 29, "Gun", "Shoot1", "Shoot2", F::Projectile),
        pair(5, "Scepter", 29, "Baguette", "Baguette1", "Baguette11", "Baguette2", "Baguette22", F::RandomPower),
        single(6, "Flail", 29, "Yoyo", "Yoyo1", "Yoyo2", F::Flail),
        single(7, "Bow", 29, "Arc", "Arc1", "Arc2", F::Projectile),
        pair(8, "Boomerang", 23, "Boomerang", "Boot1", "Boot11", "Boot2", "Boot22", F::Projectile),
        pair(9, "Gauntlet", 29, "Gauntlet", "Punch1", "Punch11", "Punch2", "Punch22", F::Melee),
        single(10, "Ice cream", 24, "IceCream", "IceCream1", "IceCream2", F::Melee),
        pair(11, "Boot", 29, "Boot", "Chaussure1", "Chaussure11", "Chaussure2", "Chaussure22", F::Flail),
        single(12, "Dagger", 29, "Knife", "Knife1", "Knife2", F::Flail),
        single(13, "Guitar", 29, "Guitarre", "Guitare1", "Guitare2", F::RandomPower),
        single(14, "Katana", 29, "katana", "Katana1", "Katana2", F::Melee),
        single(15, "Bomb", 29, "bomb", "Bomb1", "Bomb2", F::Projectile),
        single(16, "Portal Gun", 23, "PortalGun", "PortalGun1", "PortalGun2", F::OwnMechanics),
        single(17, "Sickle", 29, "Faux", "Faux1", "Faux2", F::Melee),
        pair(18, "Circular Saw", 20, "SCi", "Scie1", "Scie11", "Scie2", "Scie22", F::Melee),
        single(19, "Axe", 29, "Hache", "Hache1", "Hache2", F::Melee),
        single(20, "Lance", 29, "Lance", "Lance1", "Lance2", F::Flail),
        single(21, "Sniper", 29, "Sniper", "Sniper1", "Sniper2", F::Projectile),
        single(22, "Shield", 29, "Bouclier", "Bouclier1", "Bouclier2", F::RandomPower),
        single(23, "Infinity Gauntlet", 15, "InfinityGauntlet", "Gauntlet1", "Gauntlet2", F::RandomPower),
        pair(24, "Spear", 29, "Lancier", "Spear1", "Spear11", "Spear2", "Spear22", F::Melee),
        pair(25, "Lightsaber", 20, "lightsab", "Lightsaber1", "Lightsaber11", "Lightsaber2", "Lightsaber22",
             F::RandomPower),
        single(26, "Bazooka", 29, "Bazouka", "Bazouka1", "Bazouka2", F::Projectile),
        pair(27, "Pickaxe", 29, "Pioche", "Pioche1", "Pioche11", "Pioche2", "Pioche22", F::RandomPower),
        single(28, "Shuriken", 29, "Shuriken", "Shuriken1", "Shuriken2", F::Projectile),
        single(29, "Iron Hand", 25, "IronHand", "IronHand1", "IronHand2", F::RandomPower),
        pair(30, "PaintBrush", 25, "Pinceau", "Pinceau1", "Pinceau11", "Pinceau2", "Pinceau22", F::Flail),
    }};
}

}  // namespace

const std::array<WeaponEntry, WeaponCatalogue::kCount>& WeaponCatalogue::entries() {
    // Built on the first call and kept until the program exits, so references and pointers to rows
    // stay valid between calls.
    static const auto table = build();
    return table;
}

const WeaponEntry* WeaponCatalogue::find(int index) {
    // An index outside the table gives null, which callers must check for: find(-1) is null, while
    // find(0) is the "Random" row and find(7) the "Bow".
    if (index < 0 || index >= kCount) return nullptr;
    return &entries()[index];
}

}  // namespace ka
