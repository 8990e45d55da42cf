/*
 * Throws a bomb from a pool on the ability and keeps the held body free to move and turn. The
 * throw needs an inactive bomb; with none left, the release has no effect here, not even the shift
 * of the held body.
 */
#include "weapons/projectile/bomb.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/ControlTable.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

bomb::bomb() : WeaponBehaviour(ControlTable::row("bomb")) {}

void bomb::start() {
    WeaponBehaviour::start();
    gunsprite = gameObject().getComponent<SpriteRenderer>();
}

// The locks are lifted ahead of the base step, so it starts with a free body.
void bomb::physicsStep() {
    if (RigidBody* held = control.rb.get()) {
        held->setFreezeX(false);
        held->setFreezeY(false);
        held->setFreezeRotation(false);
    }
    WeaponBehaviour::physicsStep();
}

void bomb::ability(Vec2 power) {
    GameObject* thrown = ProjectileLauncher::firstInactive(SuperBullet);
    if (!thrown) return;
    // The launch gives no speed of its own; the motion comes from the impulse and torque. With
    // Speed 10 and aim (0.6, 0.8) they are (6, 8) and 20.
    ProjectileLauncher::launch(*thrown, transform(), {});
    if (auto* body = thrown->getComponent<RigidBody>()) {
        body->addImpulse(power * Speed);
        body->addTorque(Speed * 2);
    }
    if (RigidBody* held = control.rb.get()) {
        held->movePosition(held->position() + power * control.speed / 2 * Engine::fixedDeltaTime());
    }
}

}  // namespace ka
