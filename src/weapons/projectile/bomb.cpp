#include "weapons/projectile/bomb.h"

#include "weapons/ControlTable.h"

namespace ka {

bomb::bomb() : WeaponBehaviour(ControlTable::row("bomb")) {}

// Left empty until the projectile abilities are written.
void bomb::ability(Vec2) {}

}  // namespace ka
