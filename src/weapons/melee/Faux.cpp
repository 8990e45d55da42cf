#include "weapons/melee/Faux.h"

#include "weapons/ControlTable.h"

namespace ka {

Faux::Faux() : WeaponBehaviour(ControlTable::row("Faux")) {}

// Left empty until the melee abilities are written.
void Faux::ability(Vec2) {}

}  // namespace ka
