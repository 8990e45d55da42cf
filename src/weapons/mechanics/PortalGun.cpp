#include "weapons/mechanics/PortalGun.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/ControlTable.h"

namespace ka {

PortalGun::PortalGun() : WeaponBehaviour(ControlTable::row("PortalGun")) {}

void PortalGun::start() {
    WeaponBehaviour::start();
    gunsprite = gameObject().getComponent<SpriteRenderer>();
}

void PortalGun::physicsStep() {
    // Whatever froze the gun (a portal carrying its fighter) lets go of it every step.
    if (RigidBody* gun = control.rb.get()) gun->clearConstraints();
    WeaponBehaviour::physicsStep();
    // Pushed along the aim at a point out along the barrel, so that the gun turns toward the aim.
    if (RigidBody* gun = control.rb.get()) {
        gun->addForceAt(control.direction * control.maniment, gun->position() + transform().right() * kHandlingReach);
    }
}

void PortalGun::ability(Vec2) {
    BulletSpeed.x = -Speed;
    const bool first = TimePortal == 1;
    const AudioClipPtr& sound = first ? PowerAbility2 : PowerAbility1;
    if (control.source && sound) control.source->playOneShot(*sound);
    if (GameObject* portal = (first ? SuperBullet1 : SuperBullet2).get()) fire(*portal);
    TimePortal = first ? 0 : 1;
}

void PortalGun::fire(GameObject& portal) {
    portal.transform().setPose(transform().position().xy(), transform().rotation());
    portal.setActive(true);
    if (auto* body = portal.getComponent<RigidBody>()) {
        // Relaunched, not pushed on top of the speed it still had.
        body->setVelocity({});
        body->addImpulse(BulletSpeed, Space::Own);
    }
}

}  // namespace ka
