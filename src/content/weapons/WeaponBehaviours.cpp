/*
 * Turns a behaviour's class name into a component on a weapon object. A fixed table pairs each
 * name with a function that adds that one class, and addWeaponBehaviour searches it and calls the
 * match. A new behaviour needs its header included here and a row in the table.
 */
#include "content/weapons/WeaponBehaviours.h"

#include <utility>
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
#include "platform/GameObject.h"

namespace ka {
namespace {

// Gives every class the same signature, so the table can hold them all as plain function pointers.
// T must derive from WeaponBehaviour for the returned pointer to convert.
template <class T>
WeaponBehaviour* add(GameObject& host) {
    return &host.addComponent<T>();
}

using Adder = WeaponBehaviour* (*)(GameObject&);
// The names are compared exactly, capitals included, so "katana", "bomb" and "lightsab" must stay
// in lower case to match what the catalogue asks for.
constexpr std::pair<std::string_view, Adder> kClasses[] = {
        {"Boot", &add<Boot>},
        {"Knife", &add<Knife>},
        {"Lance", &add<Lance>},
        {"Pinceau", &add<Pinceau>},
        {"Yoyo", &add<Yoyo>},
        {"PortalGun", &add<PortalGun>},
        {"grappin", &add<grappin>},
        {"Faux", &add<Faux>},
        {"Gauntlet", &add<Gauntlet>},
        {"Hache", &add<Hache>},
        {"Hammer", &add<Hammer>},
        {"IceCream", &add<IceCream>},
        {"Lancier", &add<Lancier>},
        {"SCi", &add<SCi>},
        {"Sword", &add<Sword>},
        {"katana", &add<katana>},
        {"Arc", &add<Arc>},
        {"Bazouka", &add<Bazouka>},
        {"Boomerang", &add<Boomerang>},
        {"Gun", &add<Gun>},
        {"Shuriken", &add<Shuriken>},
        {"Sniper", &add<Sniper>},
        {"bomb", &add<bomb>},
        {"Baguette", &add<Baguette>},
        {"Bouclier", &add<Bouclier>},
        {"Guitarre", &add<Guitarre>},
        {"InfinityGauntlet", &add<InfinityGauntlet>},
        {"IronHand", &add<IronHand>},
        {"Pioche", &add<Pioche>},
        {"lightsab", &add<lightsab>},
};

}  // namespace

// Searches from the top and stops at the first match. An unknown name leaves the host untouched,
// and giveBehaviours then skips the rest of that weapon's wiring.
WeaponBehaviour* addWeaponBehaviour(GameObject& host, std::string_view className) {
    for (const auto& [name, adder] : kClasses) {
        if (name == className) return adder(host);
    }
    return nullptr;
}

}  // namespace ka
