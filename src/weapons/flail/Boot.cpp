/*
 * Gives the boot its kick and the explosion that follows. GoOn ties the callbacks together:
 * ability sets it, and the first contact or the end of the cooldown clears it, whichever comes
 * first.
 */
#include "weapons/flail/Boot.h"

#include "fighter/Jambe.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Particles.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

Boot::Boot() : WeaponBehaviour(ControlTable::row("Boot")) {}

void Boot::start() {
    WeaponBehaviour::start();
    if (vite) vite->revSpeed = kLegSpeed;
    if (vite2) vite2->revSpeed = kLegSpeed;
    control.setRepellingArea(kRepelForce, kRepelRadius);
}

void Boot::ability(Vec2) {
    if (auto* body = gameObject().getComponent<RigidBody>()) body->addImpulse(kKick);
    if (TrailYOYO) TrailYOYO->startColor = ControlVariant::kWhite;
    GoOn = true;
    control.repel();
}

void Boot::timedPhases() {
    // Also runs in the release step, right after ability, so the countdown must be above zero by
    // then or the kick is disarmed at once.
    if (control.Cooldown > 0) return;
    if (TrailYOYO) TrailYOYO->startColor = control.isBlue ? ControlVariant::kSideBlue : ControlVariant::kSideRed;
    GoOn = false;
}

void Boot::contactBegin(const Contact&) {
    if (!GoOn) return;
    // Cleared before the blast is checked, so a touch while the last blast is still active uses up
    // the kick without sound or effect.
    GoOn = false;
    GameObject* blast = ExplosionYoyo.get();
    if (!blast || blast->activeSelf()) return;
    if (control.source && PowerAbilityExplosion) control.source->playOneShot(*PowerAbilityExplosion);
    ThrownEffect::place(*blast, transform());
}

}  // namespace ka
