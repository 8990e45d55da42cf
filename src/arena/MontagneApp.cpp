/*
 * Answers a contact by moving the mound and its collision object to the seed's position,
 * restarting both and switching the seed off.
 */
#include "arena/MontagneApp.h"

#include "platform/GameObject.h"

namespace ka {

void MontagneApp::contactBegin(const Contact&) { raise(); }

void MontagneApp::raise() {
    Vec3 at = transform().position();
    if (GameObject* mound = Montagne.get()) {
        // Switched off first, so that a mound still up from an earlier seed goes through a fresh
        // disable and enable.
        mound->setActive(false);
        mound->transform().setPosition(at);
        mound->setActive(true);
        if (GameObject* collision = MontagneCollision.get()) {
            collision->setActive(false);
            collision->transform().setPose(at.xy(), mound->transform().rotation());
            collision->setActive(true);
        }
    }
    gameObject().setActive(false);
}

}  // namespace ka
