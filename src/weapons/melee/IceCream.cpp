#include "weapons/melee/IceCream.h"

#include "weapons/ControlTable.h"

namespace ka {

IceCream::IceCream() : WeaponBehaviour(ControlTable::row("IceCream")) {}

// Left empty until the melee abilities are written.
void IceCream::ability(Vec2) {}

}  // namespace ka
