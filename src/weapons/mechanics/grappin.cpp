#include "weapons/mechanics/grappin.h"

#include "weapons/ControlTable.h"

namespace ka {

grappin::grappin() : WeaponBehaviour(ControlTable::row("grappin")) {}

// Left empty until the grappling hook abilities are written.
void grappin::ability(Vec2) {}

}  // namespace ka
