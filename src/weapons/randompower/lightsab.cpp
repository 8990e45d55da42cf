#include "weapons/randompower/lightsab.h"

#include "weapons/ControlTable.h"

namespace ka {

lightsab::lightsab() : WeaponBehaviour(ControlTable::row("lightsab")) {}

// Left empty until the random-power abilities are written.
void lightsab::ability(Vec2) {}

}  // namespace ka
