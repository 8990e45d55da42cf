/*
 * Spends the drawn power on release and reveals the next one when the cooldown reaches zero.
 * ability() swaps the logos for the cooling symbol; timedPhases() draws, then swaps them back.
 * StatePower links the two, so it must stay unchanged between showing a logo and hiding it.
 */
#include "weapons/randompower/Pioche.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

Pioche::Pioche() : WeaponBehaviour(ControlTable::row("Pioche")) {}

void Pioche::start() {
    WeaponBehaviour::start();
    showLogo();
}

// A value outside the three powers gives null, which both callers test for.
GameObject* Pioche::logoOf(int power) const {
    switch (power) {
        case kTnt: return TntLogo.get();
        case kRock: return RockLogo.get();
        case kPiston: return PistonLogo.get();
        default: return nullptr;
    }
}

void Pioche::showLogo() {
    if (Logo) Logo->setActive(true);
    if (GameObject* logo = logoOf(control.StatePower)) logo->setActive(true);
}

void Pioche::ability(Vec2 power) {
    if (Logo) Logo->setActive(false);
    if (GameObject* logo = logoOf(control.StatePower)) logo->setActive(false);
    const Transform& at = transform();
    switch (control.StatePower) {
        case kTnt:
            if (Tnt) ThrownEffect::throwFrom(*Tnt, at, power * kTntThrow, false);
            break;
        case kRock:
            if (Rock) {
                // The negative turn cancels the pickaxe's own: held at 30 degrees, the rock gets
                // -30 and stands level.
                ThrownEffect::place(*Rock, at, -at.rotation());
                Rock->transform().setPosition(at.transformPoint(PowerOffset));
            }
            break;
        default:
            if (Piston) {
                ThrownEffect::place(*Piston, at, 180);
                Piston->transform().setPosition(at.transformPoint(PowerOffset));
            }
            break;
    }
    if (symboleUlt) symboleUlt->setActive(true);
}

void Pioche::timedPhases() {
    if (control.Cooldown == 0) {
        // Draw first: showLogo() picks the logo from the new StatePower.
        control.drawPower();
        showLogo();
    }
    if (control.Cooldown <= 0 && symboleUlt) symboleUlt->setActive(false);
}

}  // namespace ka
