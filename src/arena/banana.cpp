/*
 * Turns a contact with a fighter's part into a short loss of control: two of the fighter's bodies
 * are damped and spun for a countdown of physics steps, then put back as they were. contactBegin()
 * picks the bodies, and take() stores what it changes on them in held1_ and held2_. physicsStep()
 * runs the countdown, and release() undoes the changes from those stored values. Etat marks the
 * time between the two.
 */
#include "arena/banana.h"

#include <utility>
#include "fighter/Equilibre.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"

namespace ka {
namespace {

// The first rigid bodies under `root`, depth first, that `wanted` accepts and that are not
// already taken.
template <class Wanted, class Take>
void visitBodies(Transform& root, const Wanted& wanted, const Take& take) {
    // Tests the descendants but not `root` itself, and does not stop at a match: the limit of two
    // bodies comes from `fill`.
    for (Transform* child : root.children()) {
        if (auto* body = child->gameObject().getComponent<RigidBody>(); body && wanted(*body)) take(*body);
        visitBodies(*child, wanted, take);
    }
}

}  // namespace

void banana::start() {
    Etat = false;
    timeDisapear = 0;
}

void banana::onEnable() {
    Etat = false;
    timeDisapear = 0;
}

void banana::contactBegin(const Contact& contact) {
    if (Etat) return;
    const GameObject& other = *contact.otherObject;
    if (other.layer() != kBlueBodyLayer && other.layer() != kRedBodyLayer) return;
    // The touched part's parent stands for the whole fighter. A part without one leaves the peel
    // armed.
    Transform* root = other.transform().parent();
    if (!root) return;
    takeVictim(*root);
    timeDisapear = kSlipSteps;
    Etat = true;
}

void banana::takeVictim(Transform& root) {
    Parentstick = &root.gameObject();
    rotationSide = engine().random().range(0, 1) == 0 ? spin : -spin;
    // Without this check a weak point that also has an Equilibre could fill both slots. The second
    // take() would then store kStuckDrag as its normal drag, and release() would leave it stuck.
    auto taken = [this](const RigidBody& body) { return Corps1.get() == &body || Corps2.get() == &body; };
    auto fill = [this](RigidBody& body) {
        if (!Corps1) {
            take(body, Corps1, held1_);
        } else if (!Corps2) {
            take(body, Corps2, held2_);
        }
    };
    visitBodies(root, [](const RigidBody& b) { return b.gameObject().compareTag("pointfaible"); }, fill);
    // A rag doll with a single weak point: its other balanced segment slips with it.
    visitBodies(root, [&](const RigidBody& b) { return !taken(b) && b.gameObject().getComponent<Equilibre>(); }, fill);
}

// The old drag has to be read before it is overwritten, as release() has no other source for it.
void banana::take(RigidBody& body, Ref<RigidBody>& slot, Held& held) {
    slot = &body;
    held.drag = body.linearDrag();
    body.setLinearDrag(kStuckDrag);
    held.balance = body.gameObject().getComponent<Equilibre>();
    if (Equilibre* balance = held.balance.get()) balance->setEnabled(false);
}

void banana::physicsStep() {
    if (!Etat) return;
    timeDisapear -= 1;
    // A torque for one step: the spin's impulse is it times the step.
    for (const Ref<RigidBody>& body : {Corps1, Corps2}) {
        if (RigidBody* b = body.get()) b->addTorque(rotationSide);
    }
    // Counting from 40, this lets go on the 39th step, when the count reaches 1.
    if (timeDisapear > 1) return;
    release();
    gameObject().setActive(false);
}

// Also covers a peel switched off in mid-slip, whose victim would otherwise keep the high drag and
// lost balance.
void banana::onDisable() {
    release();
    timeDisapear = 0;
    Etat = false;
}

// Clears the slots as it goes, so a second call finds nothing to restore.
void banana::release() {
    for (auto [slot, held] : {std::pair{&Corps1, &held1_}, std::pair{&Corps2, &held2_}}) {
        if (RigidBody* body = slot->get()) body->setLinearDrag(held->drag);
        if (Equilibre* balance = held->balance.get()) balance->setEnabled(true);
        *slot = nullptr;
        held->balance = nullptr;
    }
    Parentstick = nullptr;
}

}  // namespace ka
