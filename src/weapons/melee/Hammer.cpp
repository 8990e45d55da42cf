#include "weapons/melee/Hammer.h"

#include "weapons/ControlTable.h"

namespace ka {

Hammer::Hammer() : WeaponBehaviour(ControlTable::row("Hammer")) {}

// Left empty until the melee abilities are written.
void Hammer::ability(Vec2) {}

bool Hammer::handlingAllowed() const { return RecupHit <= 0; }

}  // namespace ka
