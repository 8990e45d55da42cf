#include "weapons/melee/katana.h"

#include "weapons/ControlTable.h"

namespace ka {

katana::katana() : WeaponBehaviour(ControlTable::row("katana")) {}

// Left empty until the melee abilities are written.
void katana::ability(Vec2) {}

}  // namespace ka
