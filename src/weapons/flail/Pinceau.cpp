#include "weapons/flail/Pinceau.h"

#include "weapons/ControlTable.h"

namespace ka {

Pinceau::Pinceau() : WeaponBehaviour(ControlTable::row("Pinceau")) {}

// Left empty until the flail abilities are written.
void Pinceau::ability(Vec2) {}

}  // namespace ka
