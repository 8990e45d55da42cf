/*
 * A release with a full gauge sets RecupHit, and beforeRelease then spends it one step at a time,
 * burning fuel and carrying the body along control.Power. The legs are handed the same vector, and
 * the held aim is half of it. Running out of fuel clears the vector and puts the flame out.
 */
#include "weapons/melee/Sword.h"

#include "fighter/EpeDoublePlayer.h"
#include "fighter/Jambe.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "state/GameManager.h"
#include "weapons/ControlTable.h"

namespace ka {

Sword::Sword() : Sword(ControlTable::row("Sword")) {}

Sword::Sword(const ControlVariant& row) : WeaponBehaviour(row) {}

void Sword::onEnable() {
    WeaponBehaviour::onEnable();
    EpeDoublePlayer* blade = twin.get();
    const GameManager* state = GameManager::instance.get();
    if (!blade || !state) return;
    // Before the fight start-up removes what is still hidden.
    if (!state->OnePlayer && !state->computerPlays(control.PlayerOneOrTwo)) blade->gameObject().setActive(true);
}

void Sword::start() {
    WeaponBehaviour::start();
    gauge.start();
    every(kFirstRefill, kRefillEvery, [this] { recupstate(); });
    if (Jambe1) Jambecode1 = Jambe1->getComponent<Jambe>();
    if (Jambe2) Jambecode2 = Jambe2->getComponent<Jambe>();
    if (!rbSword) rbSword = control.rb;
}

void Sword::recupstate() { gauge.refill(kRefill); }

void Sword::physicsStep() {
    // The legs lean into the dash.
    for (Jambe* leg : {Jambecode1.get(), Jambecode2.get()}) {
        if (leg) leg->WeaponMoove = Powerhit();
    }
    WeaponBehaviour::physicsStep();
}

void Sword::beforeRelease() {
    // The gauge goes first: when it wipes control.Power, the dash step after it has no vector left
    // to move the body by.
    gaugeState();
    dashStep();
}

std::optional<Vec2> Sword::heldAim() const {
    // Power is twice the raw stick, so halving it gives back an aim on the stick's own scale.
    if (RecupHit >= kHeldSteps) return Powerhit() / 2;
    return std::nullopt;
}

// Once the gauge has run out, the vector is wiped each step while Propulsion is above spentMargin;
// below that the stick gets through again, and a full gauge lifts the spent state.
void Sword::gaugeState() {
    if (!gauge.zeroAtteintGaz) return;
    if (gauge.full()) {
        gauge.restore();
        gauge.zeroAtteintGaz = false;
    } else if (gauge.Propulsion > spentMargin) {
        control.Power = {};
    }
}

void Sword::dashStep() {
    if (RecupHit <= 0) return;
    RecupHit -= 1;
    if (!gauge.burn(kBurnPerStep)) {
        endDash();
        return;
    }
    // RecupHit has already been lowered here, so 100 - 45 = 55 is met on the dash's 45th step, and
    // equality makes the repel happen once.
    if (RecupHit == kDashSteps - kRepelAfter) control.repel();
    dashDrive();
}

void Sword::dashDrive() {
    if (RigidBody* body = rbSword.get()) {
        body->movePosition(body->position() + Powerhit() * speed2 * Engine::fixedDeltaTime());
    }
}

void Sword::endDash() {
    control.Power = {};
    if (Gaz) Gaz->setActive(false);
}

void Sword::ability(Vec2) {
    gauge.redraw();
    if (!gauge.full() || control.timeFirsAtt <= WeaponControl::kWarmUpSteps) return;
    if (control.source && control.PowerAbility) control.source->playOneShot(*control.PowerAbility);
    RecupHit = kDashSteps;
    if (Gaz) Gaz->setActive(true);
    gauge.showDashing();
}

}  // namespace ka
