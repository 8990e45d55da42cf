#include "weapons/melee/Lancier.h"

#include "weapons/ControlTable.h"

namespace ka {

Lancier::Lancier() : WeaponBehaviour(ControlTable::row("Lancier")) {}

// Left empty until the melee abilities are written.
void Lancier::ability(Vec2) {}

}  // namespace ka
