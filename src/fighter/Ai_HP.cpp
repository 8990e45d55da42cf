/*
 * Runs a survival creature through repeated lives. Being enabled resets it, the first contact that
 * counts calls die(), and the turning timer then counts time down until physicsStep() switches the
 * object off. HasTouch tells the shared timer whether to turn or to count.
 */
#include "fighter/Ai_HP.h"

#include <cmath>
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "state/SurvivalRecord.h"
#include "state/barre.h"

namespace ka {
namespace {

constexpr int kBlueBodyLayer = 8;

void show(const Ref<GameObject>& eyes, bool on) {
    if (eyes) eyes->setActive(on);
}

}  // namespace

void Ai_HP::start() {
    rb = gameObject().getComponent<RigidBody>();
    every(kFirstTurnSeconds, kTurnSeconds, [this] { fixeJoueur(); });
}

// The cap is tested before the step, so a speed of 7.4 ends at 7.9.
void Ai_HP::onEnable() {
    HasTouch = false;
    show(yeuxMort, false);
    show(yeuxNormal, true);
    if (!MouvementAi) return;
    MouvementAi->setEnabled(true);
    // Each reuse of a creature makes it a little faster.
    if (MouvementAi->speed < kMaxSpeed) MouvementAi->speed += kSpeedPerReuse;
}

void Ai_HP::onDisable() {
    HasTouch = false;
    // Left at -1 after a death, it would switch the reused creature off at its next physics step.
    time = kDyingTicks;
}

void Ai_HP::physicsStep() {
    // die() sets 3, so the ticks give 2, 1, 0 and -1: the fourth one ends it.
    if (time < 0) gameObject().setActive(false);
}

void Ai_HP::contactBegin(const Contact& contact) {
    Log::info("AI collision");
    // One touch per life counts, so a dying creature neither scores nor hurts again.
    if (HasTouch) return;
    const GameObject& other = *contact.otherObject;
    if (other.compareTag("arme")) {
        die();
        if (JoueurVIe && JoueurVIe->Hp > 0) {
            JoueurVIe->TimeRecord += 1;
            SurvivalRecord::countKnockOut(*JoueurVIe, SurvivalRecord::Kind::Winged);
        }
    } else if (other.layer() == kBlueBodyLayer) {
        const GameObject* fighter = other.parentObject();
        bool second = fighter && fighter->name == "Perso 2";
        if (barre* touched = second ? JoueurVIe2.get() : JoueurVIe.get()) touched->Hp -= kTouchDamage;
        die();
    }
}

void Ai_HP::die() {
    HasTouch = true;
    if (MouvementAi) MouvementAi->setEnabled(false);
    time = kDyingTicks;
    show(yeuxMort, true);
    show(yeuxNormal, false);
}

void Ai_HP::fixeJoueur() {
    if (HasTouch) {
        time -= 1;
        return;
    }
    if (!MouvementAi) return;
    Vec2 heading = MouvementAi->direction;
    // With angleRot 90, a heading of (0, 1) gives 90 - 90 = 0 degrees.
    transform().setRotation(portable::atan2(heading.y, heading.x) * kRadToDeg - angleRot);
}

}  // namespace ka
