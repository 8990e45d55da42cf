/*
 * Remembers where each rigid body of the fighter stood at start and, after a fall() that empties
 * the health bar, puts them back there at rest; without a fall the rescue changes nothing.
 */
#include "state/FallRescue.h"

#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "state/barre.h"

namespace ka {

void FallRescue::start() {
    startPoses_.clear();
    for (RigidBody* body : gameObject().getComponentsInChildren<RigidBody>(true)) {
        startPoses_.push_back({body, body->transform().position().xy(), body->transform().rotation()});
    }
}

void FallRescue::fall() {
    fallen_ = true;
    if (bar) bar->Hp = 0;
}

void FallRescue::rescueIfFallen() {
    if (!fallen_) return;
    fallen_ = false;
    for (const PartPose& part : startPoses_) {
        RigidBody* body = part.body.get();
        if (!body) continue;
        body->transform().setPose(part.position, part.rotation);
        // A body moved without this would keep the speed of its fall.
        body->setVelocity({});
        body->setAngularVelocity(0);
    }
}

}  // namespace ka
