#include "weapons/randompower/Bouclier.h"

#include "weapons/ControlTable.h"

namespace ka {

Bouclier::Bouclier() : WeaponBehaviour(ControlTable::row("Bouclier")) {}

// Left empty until the random-power abilities are written.
void Bouclier::ability(Vec2) {}

}  // namespace ka
