#include "weapons/flail/Yoyo.h"

#include "weapons/ControlTable.h"

namespace ka {

Yoyo::Yoyo() : WeaponBehaviour(ControlTable::row("Yoyo")) {}

// Left empty until the flail abilities are written.
void Yoyo::ability(Vec2) {}

bool Yoyo::handlingAllowed() const { return control.Cooldown <= WeaponControl::kLongCooldown; }

}  // namespace ka
