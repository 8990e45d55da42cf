/*
 * Ordinary fire needs two counters to agree: the interval kept in shots and ReloadTime, which
 * holds fire while it is 1 or more. Each shot counts towards the clip and nudges the gun along
 * control.Power. The ability bypasses both counters and launches its three bullets directly.
 */
#include "weapons/projectile/Gun.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/ControlTable.h"

namespace ka {

Gun::Gun() : WeaponBehaviour(ControlTable::row("Gun")) {}

void Gun::start() {
    WeaponBehaviour::start();
    gunsprite = gameObject().getComponent<SpriteRenderer>();
}

void Gun::physicsStep() {
    shots.countStep();
    // Lifts the freeze set by ability, so that steer can turn the gun again.
    if (RigidBody* body = control.rb.get()) body->setFreezeRotation(false);
    WeaponBehaviour::physicsStep();
    // Runs on below zero, which does no harm. Set to 110, it lets the next shot through 110 steps
    // later.
    ReloadTime -= 1;
    ProjectileLauncher::steer(control.rb.get(), control.direction);
    if (!shots.due(control, kInterval) || ReloadTime >= 1) return;
    if (control.source && PowerAbility) control.source->playOneShot(*PowerAbility);
    ShootNumber += 1;
    // Shots one to three leave the count at 1 to 3; the fourth makes it 4, which starts the reload
    // but is itself still fired below.
    if (ShootNumber > kClip) {
        ShootNumber = 0;
        ReloadTime = kReload;
        if (GameObject* smoke = Fumer.get()) smoke->setActive(true);
    }
    BulletSpeed.x = Speed;
    shots.fire(transform(), BulletSpeed, control.direction);
    if (RigidBody* body = control.rb.get()) {
        body->movePosition(body->position() + control.Power * control.speed / 2 * Engine::fixedDeltaTime());
    }
}

void Gun::ability(Vec2 power) {
    BulletSpeed.x = Speed;
    const Vec2 heavy = BulletSpeed * kHeavy;
    RigidBody* body = control.rb.get();
    if (GameObject* b = SuperBullet.get()) ProjectileLauncher::launch(*b, transform(), heavy, 0, shots.muzzle);
    if (body) {
        body->setFreezeRotation(true);
        body->movePosition(body->position() + power * control.speed * Engine::fixedDeltaTime());
    }
    // With the gun at 30 degrees the three bullets leave at 30, 40 and 20.
    if (GameObject* b = SuperBullet1.get()) ProjectileLauncher::launch(*b, transform(), heavy, kSpreadDegrees, shots.muzzle);
    if (GameObject* b = SuperBullet2.get()) ProjectileLauncher::launch(*b, transform(), heavy, -kSpreadDegrees, shots.muzzle);
}

}  // namespace ka
