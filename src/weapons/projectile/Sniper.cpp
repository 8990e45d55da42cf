/*
 * Fires ordinary bullets through shots while the stick is held, and one separate heavy bullet on
 * the ability. The step first advances the shot count, then runs the base step and steers the
 * body, and leaves early unless a shot is due. Both attacks also shift the held body along the
 * aim, the ordinary shot by half the ability's factor.
 */
#include "weapons/projectile/Sniper.h"

#include "fighter/CollisionWeapon.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"

namespace ka {

Sniper::Sniper() : WeaponBehaviour(ControlTable::row("Sniper")) {}

void Sniper::physicsStep() {
    shots.countStep();
    WeaponBehaviour::physicsStep();
    ProjectileLauncher::steer(control.rb.get(), control.direction);
    if (!shots.due(control, kInterval)) return;
    if (control.source && PowerAbility) control.source->playOneShot(*PowerAbility);
    BulletSpeed.x = Speed;
    // The sound has already played here, and the body moves below even when no bullet comes back.
    if (GameObject* bullet = shots.fire(transform(), BulletSpeed, control.direction)) {
        if (auto* hit = bullet->getComponent<CollisionWeapon>()) hit->DAMAGE = kShotDamage;
    }
    if (RigidBody* body = control.rb.get()) {
        body->movePosition(body->position() + control.Power * control.speed / 2 * Engine::fixedDeltaTime());
    }
}

void Sniper::ability(Vec2 power) {
    if (GameObject* bullet = SuperBullet.get()) {
        ProjectileLauncher::launch(*bullet, transform(), {SpeedUltime, BulletSpeed.y}, 180, shots.muzzle);
    }
    if (RigidBody* body = control.rb.get()) {
        body->movePosition(body->position() + power * control.speed * Engine::fixedDeltaTime());
    }
}

}  // namespace ka
