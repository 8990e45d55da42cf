#include "weapons/projectile/Sniper.h"

#include "weapons/ControlTable.h"

namespace ka {

Sniper::Sniper() : WeaponBehaviour(ControlTable::row("Sniper")) {}

// Left empty until the projectile abilities are written.
void Sniper::ability(Vec2) {}

}  // namespace ka
