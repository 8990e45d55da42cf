/*
 * A release shifts the axe to its side's second layer and locks the torso's rotation; the cooldown
 * then times the leap, the slam and the step that undoes both changes. Trigger contacts during and
 * after the slam can place the shock object, and Impact, cleared by each release, lets only the
 * first of them count.
 */
#include "weapons/melee/Hache.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"

namespace ka {

Hache::Hache() : WeaponBehaviour(ControlTable::row("Hache")) {}

void Hache::ability(Vec2) {
    GameObject& axe = gameObject();
    axe.setLayer(axe.layer() == kBlueWeaponLayer ? kBlueSecondLayer : kRedSecondLayer);
    if (Corps) Corps->setFreezeRotation(true);
    Impact = false;
}

void Hache::timedPhases() {
    const int cooldown = control.Cooldown;
    const float dt = Engine::fixedDeltaTime();
    const float side = control.direction.x * kSideImpulse;
    // At exactly 250 neither push runs, so one step without impulse parts the leap from the slam,
    // which covers 249 down to 211.
    if (cooldown > kLeapUntil) {
        if (Corps) Corps->addImpulse(Vec2{side, kLeapImpulse} * dt);
    } else if (cooldown > kSlamUntil && cooldown < kLeapUntil) {
        if (Corps) Corps->addImpulse(Vec2{side, kSlamImpulse} * dt);
        if (control.rb) control.rb->addImpulse(Vec2{0, kAxeSlamImpulse} * dt);
    } else if (cooldown == kLanded) {
        GameObject& axe = gameObject();
        axe.setLayer(axe.layer() == kBlueSecondLayer ? kBlueWeaponLayer : kRedWeaponLayer);
        if (Corps) Corps->setFreezeRotation(false);
    }
}

void Hache::triggerEnter(Collider& other) {
    const GameObject& ground = other.gameObject();
    if (!ground.compareTag("sol") && !ground.compareTag("rebond")) return;
    GameObject* mound = Montagne.get();
    if (!mound || mound->activeSelf() || Impact) return;
    // Contacts at 249 to 245, the slam's first steps, are still refused; later ones count down to
    // 1, even after the layer is restored at 150.
    if (control.Cooldown < 1 || control.Cooldown > kLatestImpact) return;
    if (control.source && control.PowerAbility) control.source->playOneShot(*control.PowerAbility);
    mound->transform().setPosition(transform().transformPoint(MontagneOffset));
    // Raised back along the haft: upright from an axe that struck straight down.
    mound->transform().setRotation(transform().rotation() + kMoundTurn);
    Impact = true;
    mound->setActive(true);
}

}  // namespace ka
