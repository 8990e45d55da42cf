#include "weapons/projectile/Arc.h"

#include "weapons/ControlTable.h"

namespace ka {

Arc::Arc() : WeaponBehaviour(ControlTable::row("Arc")) {}

// Left empty until the projectile abilities are written.
void Arc::ability(Vec2) {}

}  // namespace ka
