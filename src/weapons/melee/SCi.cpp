#include "weapons/melee/SCi.h"

#include "weapons/ControlTable.h"

namespace ka {

SCi::SCi() : WeaponBehaviour(ControlTable::row("SCi")) {}

// Left empty until the melee abilities are written.
void SCi::ability(Vec2) {}

}  // namespace ka
