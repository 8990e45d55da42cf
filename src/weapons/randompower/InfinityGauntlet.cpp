#include "weapons/randompower/InfinityGauntlet.h"

#include "weapons/ControlTable.h"

namespace ka {

InfinityGauntlet::InfinityGauntlet() : WeaponBehaviour(ControlTable::row("InfinityGauntlet")) {}

// Left empty until the random-power abilities are written.
void InfinityGauntlet::ability(Vec2) {}

}  // namespace ka
