/*
 * Grows the object's scale while timeToReset is below 2 and otherwise counts it down. Solid
 * contacts and triggers both end in meet, where the first fighter met disables the collider and
 * starts the pause.
 */
#include "fighter/explosion.h"

#include "platform/GameObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Contact.h"

namespace ka {
namespace {

constexpr int kBlueBodyLayer = 8;
constexpr int kRedBodyLayer = 11;
constexpr int kGhostLayer = 20;

}  // namespace

void explosion::start() { collision = gameObject().getComponent<CircleCollider>(); }

void explosion::physicsStep() {
    if (timeToReset < 2) {
        transform().setLocalScale(Vec3{taille, taille, taille});
        taille += 1;
    } else {
        timeToReset -= 1;
    }
}

void explosion::contactBegin(const Contact& contact) { meet(contact.otherObject->layer(), false); }

void explosion::triggerEnter(Collider& other) { meet(other.gameObject().layer(), true); }

// A fighter made invulnerable still stops a wave that reaches it through the trigger.
void explosion::meet(int otherLayer, bool throughTrigger) {
    // Later meetings are ignored, as they would start the pause again.
    if (STOP) return;
    // The ghost layer counts only when met through the trigger.
    bool fighter = otherLayer == kBlueBodyLayer || otherLayer == kRedBodyLayer ||
                   (throughTrigger && otherLayer == kGhostLayer);
    if (!fighter) return;
    if (collision) collision->setEnabled(false);
    timeToReset = kPauseSteps;
    STOP = true;
}

}  // namespace ka
