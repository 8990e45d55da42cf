/*
 * Uses up the pickup on the first touch from an accepted layer and scales the bodies found under
 * the toucher's parent.
 */
#include "fighter/ColideResetJump.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ka {

void ColideResetJump::triggerEnter(Collider& other) {
    int layer = other.gameObject().layer();
    if (!mutation || (layer != kBlueWeaponLayer && layer != kRedBodyLayer)) return;
    mutation = false;
    taker = &other.gameObject();
    gameObject().setActive(false);
    // A part without a parent stands for its own fighter, so only bodies found from that part
    // grow.
    GameObject* fighter = taker->parentObject() ? taker->parentObject() : taker.get();
    for (RigidBody* body : fighter->getComponentsInChildren<RigidBody>()) {
        Transform& t = body->transform();
        Vec3 s = t.localScale();
        t.setLocalScale(Vec3{s.x * kGrowth, s.y * kGrowth, s.z});
    }
}

}  // namespace ka
