#include "weapons/randompower/IronHand.h"

#include "weapons/ControlTable.h"

namespace ka {

IronHand::IronHand() : WeaponBehaviour(ControlTable::row("IronHand")) {}

// Left empty until the random-power abilities are written.
void IronHand::ability(Vec2) {}

}  // namespace ka
