/*
 * Checks that the weapon catalogue, the control table and the weapon classes agree. The first case
 * walks the catalogue by index and looks up each entry's behaviour in the control table; the
 * second builds one object for each weapon class and compares their number with the catalogue's. A
 * new weapon therefore has to be added in all these places and in the class list below.
 */
#include "weapons/WeaponCatalogue.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include "Harness.h"
#include "platform/GameObject.h"
#include "weapons/ControlTable.h"
#include "weapons/flail/Boot.h"
#include "weapons/flail/Knife.h"
#include "weapons/flail/Lance.h"
#include "weapons/flail/Pinceau.h"
#include "weapons/flail/Yoyo.h"
#include "weapons/mechanics/PortalGun.h"
#include "weapons/mechanics/grappin.h"
#include "weapons/melee/Faux.h"
#include "weapons/melee/Gauntlet.h"
#include "weapons/melee/Hache.h"
#include "weapons/melee/Hammer.h"
#include "weapons/melee/IceCream.h"
#include "weapons/melee/Lancier.h"
#include "weapons/melee/SCi.h"
#include "weapons/melee/Sword.h"
#include "weapons/melee/katana.h"
#include "weapons/projectile/Arc.h"
#include "weapons/projectile/Bazouka.h"
#include "weapons/projectile/Boomerang.h"
#include "weapons/projectile/Gun.h"
#include "weapons/projectile/Shuriken.h"
#include "weapons/projectile/Sniper.h"
#include "weapons/projectile/bomb.h"
#include "weapons/randompower/Baguette.h"
#include "weapons/randompower/Bouclier.h"
#include "weapons/randompower/Guitarre.h"
#include "weapons/randompower/InfinityGauntlet.h"
#include "weapons/randompower/IronHand.h"
#include "weapons/randompower/Pioche.h"
#include "weapons/randompower/lightsab.h"

namespace ka {
namespace {

TEST(WeaponCatalogueTest, RowsByIndexWithOneControlRowPerBehaviourAndUniqueObjectNames) {
    // Shared by all weapons and both colours, so a name used twice anywhere is caught.
    std::set<std::string> names;
    for (int i = 0; i < WeaponCatalogue::kCount; ++i) {
        const WeaponEntry& entry = *WeaponCatalogue::find(i);
        EXPECT_EQ(entry.index, i);
        EXPECT_EQ(entry.blueObjects.size(), entry.redObjects.size()) << entry.displayName;
        // The random entry stands for no weapon of its own, so it needs no control row and its
        // names are left out of the uniqueness check.
        if (i == WeaponCatalogue::kRandom) continue;
        EXPECT_TRUE(ControlTable::has(entry.behaviour)) << entry.behaviour;
        for (const auto* side : {&entry.blueObjects, &entry.redObjects}) {
            // emplace reports false when the name is already in the set.
            for (std::string_view name : *side) EXPECT_TRUE(names.emplace(name).second) << name;
        }
    }
    // The count itself is the first index past the end; there and below zero, find gives null, so
    // callers with an unchecked index must test the pointer.
    EXPECT_EQ(WeaponCatalogue::find(WeaponCatalogue::kCount), nullptr);
    EXPECT_EQ(WeaponCatalogue::find(-1), nullptr);
    EXPECT_EQ(WeaponCatalogue::find(23)->labelSize, 15);
}

// Every weapon class finds its control row when it is built (a missing row aborts).
template <class... Weapons>
void buildEach(Scene& s) {
    (s.createObject("Weapon").addComponent<Weapons>(), ...);
}

TEST(WeaponCatalogueTest, EveryWeaponClassBuildsWithItsRow) {
    test::Harness h;
    // buildEach creates an object for each listed class, one after the other. The list is kept by
    // hand.
    h.build([](Scene& s) { buildEach<Boot, Knife, Lance, Pinceau, Yoyo, PortalGun, grappin, Faux, Gauntlet, Hache, Hammer, IceCream, Lancier, SCi, Sword, katana, Arc, Bazouka, Boomerang, Gun, Shuriken, Sniper, bomb, Baguette, Bouclier, Guitarre, InfinityGauntlet, IronHand, Pioche, lightsab>(s); });
    int weapons = 0;
    // Looks for the common base class, so any weapon counts, whatever its own type.
    for (const auto& object : h.scene().objects()) weapons += object->getComponent<WeaponBehaviour>() ? 1 : 0;
    // One less than the catalogue, for the random entry that has no class. A weapon with an entry
    // but missing from the list above makes this fail.
    EXPECT_EQ(weapons, WeaponCatalogue::kCount - 1);
}

}  // namespace
}  // namespace ka
