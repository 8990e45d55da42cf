#include "weapons/randompower/Guitarre.h"

#include "weapons/ControlTable.h"

namespace ka {

Guitarre::Guitarre() : WeaponBehaviour(ControlTable::row("Guitarre")) {}

// Left empty until the random-power abilities are written.
void Guitarre::ability(Vec2) {}

}  // namespace ka
