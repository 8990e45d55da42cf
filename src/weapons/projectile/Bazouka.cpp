#include "weapons/projectile/Bazouka.h"

#include "weapons/ControlTable.h"

namespace ka {

Bazouka::Bazouka() : WeaponBehaviour(ControlTable::row("Bazouka")) {}

// Left empty until the projectile abilities are written.
void Bazouka::ability(Vec2) {}

}  // namespace ka
