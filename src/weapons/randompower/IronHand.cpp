/*
 * Fires the power that the base control holds in StatePower and winds it down by cooldown count.
 * ability() switches the effect on and raises flametrow or Flight; timedPhases() reads those flags
 * with control.Cooldown to throw puffs, push the fighter and switch the effects off. The laser
 * raises no flag, so it has no later phase here.
 */
#include "weapons/randompower/IronHand.h"

#include <cmath>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

IronHand::IronHand() : WeaponBehaviour(ControlTable::row("IronHand")) {}

void IronHand::ability(Vec2 power) {
    const Transform& at = transform();
    switch (control.StatePower) {
        case kFlame:
            control.play(PowerAbilityFire);
            // The jet of fire goes where the stick let go, whichever way the fist points.
            if (Flamme) {
                // The stick gives an angle in the world while place() gets a turn relative to the
                // fist: a stick at (0, 1) is 90 degrees, and with the fist at 30 the turn passed
                // is 60.
                float aim = portable::atan2(power.y, power.x) * kDegreesPerRadian;
                ThrownEffect::place(*Flamme, at, aim - at.rotation());
            }
            flametrow = true;
            if (RigidBody* body = control.rb.get()) body->setFreezeRotation(true);
            break;
        case kFlight:
            control.play(PowerAbilityFly);
            if (Propulsion) ThrownEffect::place(*Propulsion, at);
            control.Cooldown = kFlightCooldown;
            Flight = true;
            break;
        default:
            control.play(PowerAbilityLaser);
            if (Laser) ThrownEffect::throwFrom(*Laser, at, power * kLaserThrow, false);
            break;
    }
    // Drawn last, because the switch above still needs the StatePower being spent.
    control.drawPower();
}

void IronHand::timedPhases() {
    const int cooldown = control.Cooldown;
    if (flametrow) {
        if (cooldown >= kPuffsUntil && cooldown % kPuffEvery == 0 && FlammeEffect) {
            // Puffs fly out along the jet.
            const Transform& from = Flamme ? Flamme->transform() : transform();
            ThrownEffect::throwFrom(*FlammeEffect, from, kPuffThrow, true);
        }
        // Undoes the freeze set in ability(), well before the flames end at 30.
        if (cooldown == kRotationFreeAt) {
            if (RigidBody* body = control.rb.get()) body->setFreezeRotation(false);
        }
        if (cooldown == kPuffsUntil) {
            flametrow = false;
            if (FlammeEffect) FlammeEffect->setActive(false);
            if (Flamme) Flamme->setActive(false);
        }
    }
    if (Flight) {
        // Vertical only and opposed to the aim: Power.y of 1 gives a force of (0, -405).
        if (cooldown > kFlightUntil && Corps) Corps->addForce(Vec2{0, -kFlightLift * control.Power.y} * kFlightForce);
        if (cooldown == kFlightUntil) {
            if (Propulsion) Propulsion->setActive(false);
            Flight = false;
        }
    }
}

}  // namespace ka
