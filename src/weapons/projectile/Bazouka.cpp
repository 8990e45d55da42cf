/*
 * Two kinds of fire share BulletSpeed: the repeating rockets that physicsStep looses, and the
 * heavy one of a release. The release also picks a push in PowerRecul, which timedPhases applies
 * while the cooldown is high, and locks the body's rotation until the cooldown reaches 170.
 * Counting and launching the shots is left to ProjectileLauncher.
 */
#include "weapons/projectile/Bazouka.h"

#include "fighter/CollisionWeapon.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"

namespace ka {

Bazouka::Bazouka() : WeaponBehaviour(ControlTable::row("Bazouka")) {}

void Bazouka::start() {
    WeaponBehaviour::start();
    for (const Ref<GameObject>& rocket : shots.arrow) {
        // This multiplies the scale the rocket already has, so a second run would enlarge it
        // again, to 1.3 × 1.3 = 1.69.
        if (rocket) rocket->transform().setLocalScale(rocket->transform().localScale() * kRocketScale);
    }
    if (HingeJoint* grip = mainHing.get()) grip->setUseLimits(false);
}

void Bazouka::physicsStep() {
    shots.countStep();
    WeaponBehaviour::physicsStep();
    ProjectileLauncher::steer(control.rb.get(), control.direction);
    if (!shots.due(control, kInterval)) return;
    if (control.source && PowerAbility) control.source->playOneShot(*PowerAbility);
    BulletSpeed.x = SpeedBull;
    // With no rocket returned the damage is skipped, but the sound and the kick still happen.
    if (GameObject* rocket = shots.fire(transform(), BulletSpeed, control.direction)) {
        if (auto* hit = rocket->getComponent<CollisionWeapon>()) hit->DAMAGE = kRocketDamage;
    }
    // The tube kicks back along itself.
    if (RigidBody* body = control.rb.get()) body->addImpulse({-kShotRecoil, 0}, Space::Own);
}

void Bazouka::ability(Vec2 power) {
    BulletSpeed.x = SpeedBull;
    // The heavy rocket leaves slowly, a fifth of an ordinary one's speed.
    if (GameObject* rocket = SuperBullet.get()) {
        ProjectileLauncher::launch(*rocket, transform(), BulletSpeed / kHeavySlowdown, 0, shots.muzzle);
    }
    if (RigidBody* body = control.rb.get()) {
        // The tube lunges after the rocket while the recoil builds up against it.
        body->movePosition(body->position() + power * control.speed * Engine::fixedDeltaTime());
        body->setFreezeRotation(true);
    }
    if (GameObject* flash = SuperShootParticle.get()) {
        ProjectileLauncher::show(*flash, transform().position().xy() + transform().right() * shots.muzzle, transform().rotation() - 90);
    }
    // A release of (0.6, -0.8) is below -0.7 and gives the jump; (0.8, -0.6) gives the recoil.
    PowerRecul = power.y < kJumpBelow ? kRocketJump : kRecoil;
}

void Bazouka::timedPhases() {
    RigidBody* body = control.rb.get();
    if (!body) return;
    const float dt = Engine::fixedDeltaTime();
    // Above 215, each step moves the body along the release vector and also adds an impulse of 20
    // backwards along the tube; the movement is scaled by the step length, the impulse is not.
    if (PowerRecul == kRecoil && control.Cooldown > kRecoilUntil) {
        body->movePosition(body->position() + control.Power * control.speed * dt);
        body->addImpulse({-static_cast<float>(kRecoil), 0}, Space::Own);
    } else if (PowerRecul == kRocketJump && control.Cooldown > kJumpUntil) {
        body->movePosition(body->position() + Vec2{0, kJumpLift} * control.speed * dt);
        body->addImpulse({0, kJumpLift});
    }
    if (control.Cooldown == kUnlockAt) unlock();
}

void Bazouka::unlock() {
    if (RigidBody* body = control.rb.get()) {
        body->setFreezeX(false);
        body->setFreezeY(false);
        body->setFreezeRotation(false);
    }
}

}  // namespace ka
