/*
 * Drives a pair of gloves and, on a release, a timed sequence: both hands rush along the release
 * vector, then the gloves vanish while two fists are thrown from their places, then the gloves
 * return. ability only loads the counter UltTime and repels; timedPhases counts it down and picks
 * the phase by its value. The sprites and colliders gathered in start are what showGloves later
 * switches.
 */
#include "weapons/melee/Gauntlet.h"

#include <cmath>
#include "fighter/PlayerDirection.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

Gauntlet::Gauntlet() : WeaponBehaviour(ControlTable::row("Gauntlet")) {}

void Gauntlet::start() {
    WeaponBehaviour::start();
    control.setRepellingArea(kRepelForce, kRepelRadius);
    if (HingeJoint* grip = control.BoomGrab.get()) grip->setEnabled(true);
    for (GameObject* glove : {&gameObject(), AutreGloves.get()}) {
        if (!glove) continue;
        if (auto* sprite = glove->getComponent<SpriteRenderer>()) gloveSprites_.emplace_back(sprite);
        for (Collider* c : glove->getComponents<Collider>()) gloveColliders_.emplace_back(c);
    }
}

void Gauntlet::physicsStep() {
    // The free hand punches along the stick while the fighter stands (with the last step's aim).
    const PlayerDirection* fighter = Directionplayer.get();
    RigidBody* hand = AutreMain.get();
    if (fighter && hand && fighter->ColTime > 0) {
        hand->movePosition(hand->position() +
                           control.direction * (speedMain / kFreeHandDivisor) * Engine::fixedDeltaTime());
    }
    WeaponBehaviour::physicsStep();
}

void Gauntlet::ability(Vec2) {
    UltTime = kSequenceSteps;
    control.repel();
}

void Gauntlet::timedPhases() {
    if (UltTime <= 0) return;
    // Counted before the tests, so the first step sees kSequenceSteps - 1. The one-step phases
    // match by equality, which a decrement of one cannot jump over.
    UltTime -= 1;
    const Vec2 power = control.Power;
    const float dt = Engine::fixedDeltaTime();
    if (UltTime > kRushUntil) {
        RigidBody* other = AutreGloves ? AutreGloves->getComponent<RigidBody>() : nullptr;
        if (other) other->movePosition(other->position() + power * speed * dt);
        if (RigidBody* own = control.rb.get()) own->movePosition(own->position() + power * (speed / kOwnRushDivisor) * dt);
        for (GameObject* flame : {Propulse1.get(), Propulse2.get()}) {
            if (flame) flame->setActive(true);
        }
    } else if (UltTime == kLaunchAt) {
        showGloves(false);
        // Fists still out from an earlier release are switched off too, before being thrown again.
        for (GameObject* o : {Propulse1.get(), Propulse2.get(), PunchJet1.get(), PunchJet2.get()}) {
            if (o) o->setActive(false);
        }
        if (PunchJet1) launch(*PunchJet1, gameObject());
        if (PunchJet2 && AutreGloves) launch(*PunchJet2, *AutreGloves);
    } else if (UltTime == kBackAt) {
        showGloves(true);
    }
}

void Gauntlet::launch(GameObject& fist, const GameObject& glove) {
    const Vec2 power = control.Power;
    ThrownEffect::throwFrom(fist, glove.transform(), power * kLaunch, false, 0);
    // Set after the throw so that this angle stands: power (1, 0) gives 0 + 90 = 90 degrees, power
    // (0, 1) gives 90 + 90 = 180.
    fist.transform().setRotation(portable::atan2(power.y, power.x) * kRadToDeg + 90);
}

// Showing enables every cached part, even one that was off before the gloves were hidden.
void Gauntlet::showGloves(bool shown) {
    for (const Ref<SpriteRenderer>& sprite : gloveSprites_) {
        if (sprite) sprite->setEnabled(shown);
    }
    for (const Ref<Collider>& c : gloveColliders_) {
        if (c) c->setEnabled(shown);
    }
}

}  // namespace ka
