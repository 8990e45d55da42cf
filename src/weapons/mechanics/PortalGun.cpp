#include "weapons/mechanics/PortalGun.h"

#include "weapons/ControlTable.h"

namespace ka {

PortalGun::PortalGun() : WeaponBehaviour(ControlTable::row("PortalGun")) {}

// Left empty until the portal abilities are written.
void PortalGun::ability(Vec2) {}

}  // namespace ka
