#include "weapons/projectile/Boomerang.h"

#include "platform/physics/HingeJoint.h"
#include "weapons/ControlTable.h"

namespace ka {

Boomerang::Boomerang() : WeaponBehaviour(ControlTable::row("Boomerang")) {}

// Left empty until the projectile abilities are written.
void Boomerang::ability(Vec2) {}

}  // namespace ka
