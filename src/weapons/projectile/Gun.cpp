#include "weapons/projectile/Gun.h"

#include "weapons/ControlTable.h"

namespace ka {

Gun::Gun() : WeaponBehaviour(ControlTable::row("Gun")) {}

// Left empty until the projectile abilities are written.
void Gun::ability(Vec2) {}

}  // namespace ka
