/*
 * Counts releases: the first three each throw a pooled star, the next is a dash that sets the
 * count back to zero. The dash switches several things at once, namely handling, flame, collider
 * and the fighter's ghost state, and a step countdown later undoes them together.
 */
#include "weapons/projectile/Shuriken.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

Shuriken::Shuriken() : WeaponBehaviour(ControlTable::row("Shuriken")) {}

void Shuriken::start() {
    WeaponBehaviour::start();
    if (!ownCollider) ownCollider = gameObject().getComponent<Collider>();
    if (GameObject* root = PlayerParent.get()) dash_.gather(*root);
}

void Shuriken::physicsStep() {
    WeaponBehaviour::physicsStep();
    if (control.Cooldown == 0) {
        if (GameObject* flame = FireCooldownIndic.get()) flame->setActive(NumberShuriken >= kStars);
    }
    // When the dash is next its flame tells it, not the star's symbol.
    if (NumberShuriken >= kStars) control.paintIndicator(ControlVariant::kHidden);
    if (FireCooldown > 0) {
        // Set to 120 by the dash, it reaches 2 after 118 steps and ends the dash once; the
        // remaining two steps do nothing.
        FireCooldown -= 1;
        if (FireCooldown == kDashEndsAt) endDash();
    }
}

void Shuriken::ability(Vec2 power) {
    if (NumberShuriken < kStars) {
        throwStar(power);
    } else {
        dash(power);
    }
}

void Shuriken::throwStar(Vec2 power) {
    if (control.source && control.PowerAbility) control.source->playOneShot(*control.PowerAbility);
    // Counted before the pool is searched, so a release with no star at rest still brings the dash
    // nearer.
    NumberShuriken += 1;
    GameObject* star = ProjectileLauncher::firstInactive(Montagne);
    if (!star) return;
    ProjectileLauncher::launch(*star, transform(), {}, 180);
    if (auto* body = star->getComponent<RigidBody>()) {
        // The launch above gave no impulse and only placed and stopped the star. Scaling by mass
        // makes the speed gained 21 per unit of power for a star of whatever weight.
        body->addImpulse(power * kStarSpeed * body->mass());
        body->setAngularVelocity(static_cast<float>(engine().random().range(-200, 199)) * kSpinScale);
    }
}

void Shuriken::dash(Vec2 power) {
    if (control.source && PowerAbilityUltime) control.source->playOneShot(*PowerAbilityUltime);
    if (GameObject* flame = FireCooldownIndic.get()) flame->setActive(false);
    FireCooldown = kDashSteps;
    control.Cooldown = kDashCooldown;
    // Multiplied here and divided by the same factor in endDash, so the two must stay paired or
    // the handling drifts.
    control.maniment *= kDashHandling;
    if (GameObject* flame = fire.get()) flame->setActive(true);
    if (Collider* c = ownCollider.get()) c->setEnabled(false);
    if (RigidBody* body = control.rb.get()) body->addImpulse(power * kDashSpeed * body->mass());
    dash_.start(control, power * dashSpeed, 0);
    NumberShuriken = 0;
}

void Shuriken::endDash() {
    control.maniment /= kDashHandling;
    if (GameObject* flame = fire.get()) flame->setActive(false);
    dash_.end(control);
    if (Collider* c = ownCollider.get()) c->setEnabled(true);
}

}  // namespace ka
