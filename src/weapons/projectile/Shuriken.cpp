#include "weapons/projectile/Shuriken.h"

#include "weapons/ControlTable.h"

namespace ka {

Shuriken::Shuriken() : WeaponBehaviour(ControlTable::row("Shuriken")) {}

// Left empty until the projectile abilities are written.
void Shuriken::ability(Vec2) {}

}  // namespace ka
