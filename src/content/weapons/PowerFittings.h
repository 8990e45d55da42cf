#pragma once
#include "content/weapons/MeleeFittings.h"

namespace ka {

// The scene values and effect objects of the weapons that draw a power and of the flail family
// (lasers, blasts, crates, strikes, slashes ...), pre-placed and inactive. Other weapons are
// left as they are.
void fitPowerWeapon(int index, WeaponBehaviour& behaviour, const MeleeContext& context);

}  // namespace ka
