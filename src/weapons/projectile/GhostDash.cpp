/*
 * gather must run first, since start pushes only the bodies it collected; start and end then work
 * as a pair around one ghost phase.
 */
#include "weapons/projectile/GhostDash.h"

#include <algorithm>
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "state/GameManager.h"
#include "weapons/WeaponControl.h"

namespace ka {

void GhostDash::gather(GameObject& fighterRoot) {
    ghost_.gather(fighterRoot, false);
    bodies_.clear();
    for (RigidBody* body : fighterRoot.getComponentsInChildren<RigidBody>(true)) {
        // Bodies on other layers are left out of the push.
        const int layer = body->gameObject().layer();
        if (layer == GhostMode::kBlueBodyLayer || layer == GhostMode::kRedBodyLayer) bodies_.emplace_back(body);
    }
}

void GhostDash::start(const WeaponControl& control, Vec2 velocity, float alpha) {
    ghost_.enter(alpha);
    // The larger value wins: a stun of 100 rises to 300, one of 400 stays.
    if (PlayerDirection* fighter = control.DirPlayer.get()) fighter->stunBras = std::max(fighter->stunBras, kLoose);
    for (const Ref<RigidBody>& body : bodies_) {
        // Scaling by mass gives light and heavy parts the same change of speed, so the body flies
        // as one.
        if (RigidBody* b = body.get()) b->addImpulse(velocity * b->mass());
    }
}

void GhostDash::end(const WeaponControl& control) {
    const GameManager* state = control.gManag.get();
    ghost_.leave(control.PlayerOneOrTwo, state && state->TwoPlayerSurvival);
}

}  // namespace ka
