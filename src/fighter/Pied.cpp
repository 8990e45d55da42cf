/*
 * A touch of ground sets the lift speed and wakes the step, physicsStep() then raises rg until the
 * step count runs out, and the end of a contact cuts the lift short. Once the lift is over the
 * foot stops taking steps, so touchDown() must wake it again or the next lift would never be
 * applied.
 */
#include "fighter/Pied.h"

#include "fighter/PlayerDirection.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"

namespace ka {

void Pied::start() { rgPied = gameObject().getComponent<RigidBody>(); }

void Pied::physicsStep() {
    if (haut) rg->movePosition(rg->position() + jump * Engine::fixedDeltaTime());
    if (++TimeControll > kLiftSteps) haut = false;
    // Nothing to lift until the next ground touch.
    if (!haut) restFromSteps();
}

void Pied::contactBegin(const Contact& contact) {
    if (fromAbove(contact)) return;
    if (contact.otherObject->compareTag("sol")) {
        touchDown(puissanceJump + kGroundLiftBonus, contact);
    } else if (contact.otherObject->compareTag("rebond")) {
        touchDown(kBouncyLift, contact);
    }
}

void Pied::contactEnd(const Contact& contact) {
    // The end of any contact stops the lift, even one with something that is not ground.
    haut = false;
    for (Ref<Collider>& ground : standingOn_) {
        if (ground.get() != contact.otherCollider) continue;
        ground = {};
        refreshGroundedWindow();
        return;
    }
}

// A lift from a touch above the foot would press the fighter up into what it touched and hold
// it there.
bool Pied::fromAbove(const Contact& contact) { return contact.normal.y < kFromAboveNormal; }

void Pied::touchDown(float lift, const Contact& contact) {
    jump.y = lift;
    TimeControll = 0;
    haut = true;
    wakeForSteps();
    refreshGroundedWindow();
    // With all four slots taken, a further ground still lifts but is not recorded, so leaving it
    // does not refresh the window.
    for (Ref<Collider>& ground : standingOn_) {
        if (!ground) {
            ground = contact.otherCollider;
            return;
        }
    }
}

void Pied::refreshGroundedWindow() { DirectionJoueur->ColTime = kGroundedWindow; }

}  // namespace ka
