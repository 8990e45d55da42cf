#include "weapons/randompower/Pioche.h"

#include "weapons/ControlTable.h"

namespace ka {

Pioche::Pioche() : WeaponBehaviour(ControlTable::row("Pioche")) {}

// Left empty until the random-power abilities are written.
void Pioche::ability(Vec2) {}

}  // namespace ka
