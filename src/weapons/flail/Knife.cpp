#include "weapons/flail/Knife.h"

#include "weapons/ControlTable.h"

namespace ka {

Knife::Knife() : WeaponBehaviour(ControlTable::row("Knife")) {}

// Left empty until the flail abilities are written.
void Knife::ability(Vec2) {}

}  // namespace ka
