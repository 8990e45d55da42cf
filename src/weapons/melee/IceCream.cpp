/*
 * Throws the scoop through ThrownEffect on release, and paints the indicator at start-up if there
 * is a ready colour.
 */
#include "weapons/melee/IceCream.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

IceCream::IceCream() : WeaponBehaviour(ControlTable::row("IceCream")) {}

void IceCream::start() {
    WeaponBehaviour::start();
    StatePower = engine().random().range(0, 2);
    if (auto colour = control.readyColour()) control.paintIndicator(*colour);
}

void IceCream::ability(Vec2) {
    // After the 180-degree turn, -30 on the scoop's own x points along the cone's +x.
    if (GameObject* scoop = Montagne.get()) ThrownEffect::throwFrom(*scoop, transform(), kThrow, true, kTurn);
    StatePower = engine().random().range(0, 2);
}

}  // namespace ka
