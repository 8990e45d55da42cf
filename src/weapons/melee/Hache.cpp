#include "weapons/melee/Hache.h"

#include "weapons/ControlTable.h"

namespace ka {

Hache::Hache() : WeaponBehaviour(ControlTable::row("Hache")) {}

// Left empty until the melee abilities are written.
void Hache::ability(Vec2) {}

}  // namespace ka
