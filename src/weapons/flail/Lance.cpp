#include "weapons/flail/Lance.h"

#include "weapons/ControlTable.h"

namespace ka {

Lance::Lance() : WeaponBehaviour(ControlTable::row("Lance")) {}

// Left empty until the flail abilities are written.
void Lance::ability(Vec2) {}

}  // namespace ka
