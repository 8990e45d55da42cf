#include "weapons/melee/Sword.h"

#include "weapons/ControlTable.h"

namespace ka {

Sword::Sword() : WeaponBehaviour(ControlTable::row("Sword")) {}

// Left empty until the melee abilities are written.
void Sword::ability(Vec2) {}

}  // namespace ka
