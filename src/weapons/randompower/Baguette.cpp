/*
 * Throws one object from the pool belonging to the power drawn earlier, then draws the next power.
 * The trail is coloured at the start and again once the cooldown has run out, so it announces what
 * the coming release will throw.
 */
#include "weapons/randompower/Baguette.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Particles.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

Baguette::Baguette() : WeaponBehaviour(ControlTable::row("Baguette")) {}

void Baguette::start() {
    WeaponBehaviour::start();
    showPower();
}

void Baguette::showPower() {
    if (auto colour = control.readyColour(); colour && TrailBaguette) TrailBaguette->startColor = *colour;
}

GameObject* Baguette::freeOne(const std::vector<Ref<GameObject>>& pool) {
    for (const Ref<GameObject>& o : pool) {
        if (o && !o->activeSelf()) return o.get();
    }
    return nullptr;
}

void Baguette::ability(Vec2 power) {
    const Transform& at = transform();
    // Thrown forward along the aim, with the strength each power keeps; each power has its sound.
    switch (control.StatePower) {
        case kArrow:
            if (GameObject* o = freeOne(arrow)) {
                ThrownEffect::throwFrom(*o, at, power * speed, false);
                control.play(PowerAbilityAttack);
            }
            break;
        case kCrate:
            if (GameObject* o = freeOne(caisse)) {
                // At the default speed of 30 the crate gets 60 per unit of aim, the arrow 30 and
                // the teleporter 20.
                ThrownEffect::throwFrom(*o, at, power * speed * 2, false, kCrateTurn);
                control.play(PowerAbilityShield);
            }
            break;
        default:
            if (GameObject* o = freeOne(Teleportation)) {
                control.play(PowerAbilityTeleport);
                ThrownEffect::throwFrom(*o, at, power * (speed / kTeleporterSlowdown), false);
            }
            break;
    }
    // Reached even when the pool had nothing free, so an empty pool does not hold the same power
    // back.
    control.drawPower();
}

void Baguette::timedPhases() {
    // The next power is already drawn by now; its colour waits for the cooldown.
    if (control.Cooldown <= 0) showPower();
}

}  // namespace ka
