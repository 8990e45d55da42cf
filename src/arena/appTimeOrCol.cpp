/*
 * Counts physics steps towards a swap that a contact can bring forward; switching off zeroes the
 * count for the next run.
 */
#include "arena/appTimeOrCol.h"

#include "platform/GameObject.h"

namespace ka {

void appTimeOrCol::physicsStep() {
    time += 1;
    if (time > kLastStep) spawn();
}

void appTimeOrCol::contactBegin(const Contact&) {
    spawn();
    time = 0;
}

void appTimeOrCol::onDisable() { time = 0; }

void appTimeOrCol::spawn() {
    Vec3 at = transform().position();
    gameObject().setActive(false);
    GameObject* appearing = ObjectApparaitre.get();
    // With nothing to appear, this object has still been switched off.
    if (!appearing) return;
    appearing->setActive(false);
    appearing->transform().setPosition(at);
    appearing->setActive(true);
}

}  // namespace ka
