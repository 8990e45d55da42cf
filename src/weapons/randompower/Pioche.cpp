/*
 * Throws TNT or sets a rock or piston in front of the pickaxe, according to the drawn power.
 * Unlike the release, which only hides the logo, the end of the cooldown draws the next power and
 * shows the logo again.
 */
#include "weapons/randompower/Pioche.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

Pioche::Pioche() : WeaponBehaviour(ControlTable::row("Pioche")) {}

void Pioche::draw() {
    control.drawPower();
    if (Logo) Logo->setActive(true);
}

void Pioche::ability(Vec2 power) {
    if (Logo) Logo->setActive(false);
    const Transform& at = transform();
    switch (control.StatePower) {
        case kTnt:
            if (Tnt) ThrownEffect::throwFrom(*Tnt, at, power * kTntThrow, false);
            break;
        case kRock:
            if (Rock) {
                // Placing comes first and the position after it, so the object ends at
                // PowerOffset, 2 units along the pickaxe's x axis by default. The rock's negative
                // angle cancels the tilt.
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
}

void Pioche::timedPhases() {
    if (control.Cooldown == 0) draw();
}

}  // namespace ka
