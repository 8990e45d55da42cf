/*
 * Releases either a thrown wave, which is over at once, or a rush that unfolds as the cooldown
 * falls: the shield is driven forward, then its bodies may turn again, then it shrinks back.
 */
#include "weapons/randompower/Bouclier.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

Bouclier::Bouclier() : WeaponBehaviour(ControlTable::row("Bouclier")) {}

void Bouclier::setCarried(bool straight) {
    for (const Ref<RigidBody>& body : carried) {
        if (body) body->setFreezeRotation(straight);
    }
    if (RigidBody* shield = control.rb.get()) shield->setFreezeRotation(straight);
}

void Bouclier::ability(Vec2 power) {
    if (control.StatePower == kShockWave) {
        control.play(ShockWave);
        if (Shockwave) ThrownEffect::throwFrom(*Shockwave, transform(), power * kWaveThrow, false);
        return;
    }
    control.play(control.PowerAbility);
    Transform& shield = transform();
    shield.setLocalScale(shield.localScale() * kSwell);
    setCarried(true);
}

void Bouclier::timedPhases() {
    const int cooldown = control.Cooldown;
    // Drawn here and not at the release, because the rush phases below still read StatePower while
    // the cooldown runs.
    if (cooldown == 0) control.drawPower();
    if (control.StatePower != kRush) return;
    RigidBody* shield = control.rb.get();
    if (cooldown > kRushUntil) {
        if (shield) shield->setVelocity(control.Power * kRushSpeed);
    } else if (cooldown == kRushUntil) {
        setCarried(false);
    } else if (cooldown == kShrinkAt) {
        // Undoes the swelling by its inverse. The test is for equality so that it happens once;
        // repeated, it would keep shrinking the shield.
        transform().setLocalScale(transform().localScale() * (1 / kSwell));
    }
}

}  // namespace ka
