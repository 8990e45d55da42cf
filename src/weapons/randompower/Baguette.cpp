#include "weapons/randompower/Baguette.h"

#include "weapons/ControlTable.h"

namespace ka {

Baguette::Baguette() : WeaponBehaviour(ControlTable::row("Baguette")) {}

// Left empty until the random-power abilities are written.
void Baguette::ability(Vec2) {}

}  // namespace ka
