#include "fighter/Pied.h"

#include "fighter/PlayerDirection.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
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
    if (contact.otherObject->compareTag("sol")) {
        touchDown(puissanceJump + kGroundLiftBonus);
    } else if (contact.otherObject->compareTag("rebond")) {
        touchDown(kBouncyLift);
    }
}

void Pied::contactEnd(const Contact& contact) {
    haut = false;
    if (contact.otherObject->compareTag("sol") || contact.otherObject->compareTag("rebond")) refreshGroundedWindow();
}

void Pied::touchDown(float lift) {
    jump.y = lift;
    TimeControll = 0;
    haut = true;
    wakeForSteps();
    refreshGroundedWindow();
}

void Pied::refreshGroundedWindow() { DirectionJoueur->ColTime = kGroundedWindow; }

}  // namespace ka
