#include "weapons/melee/Gauntlet.h"

#include "weapons/ControlTable.h"

namespace ka {

Gauntlet::Gauntlet() : WeaponBehaviour(ControlTable::row("Gauntlet")) {}

// Left empty until the melee abilities are written.
void Gauntlet::ability(Vec2) {}

}  // namespace ka
