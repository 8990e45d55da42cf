#include "weapons/flail/Boot.h"

#include "weapons/ControlTable.h"

namespace ka {

Boot::Boot() : WeaponBehaviour(ControlTable::row("Boot")) {}

// Left empty until the flail abilities are written.
void Boot::ability(Vec2) {}

}  // namespace ka
