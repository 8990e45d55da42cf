/*
 * Makes the object tree above whatever touches the trigger go limp: colliders off, foot lift
 * cleared, rotation frozen. It borrows only RagdollCarry's tree walk and starts no carry, so
 * nothing is recorded that could be given back.
 */
#include "weapons/mechanics/electricity.h"

#include "fighter/Pied.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "weapons/mechanics/RagdollCarry.h"
#include "weapons/mechanics/teleportable.h"

namespace ka {
namespace {
bool isTeleportable(const GameObject& o) { return o.getComponent<teleportable>() != nullptr; }
}  // namespace

void electricity::start() {
    if (!source) {
        if (GameObject* effects = scene().find("SoundEffect")) source = effects->getComponent<AudioSource>();
    }
}

void electricity::triggerEnter(Collider& other) {
    GameObject* root = other.gameObject().parentObject();
    if (!root) return;
    ParentStick = root;
    // When the touching object is teleportable the colliders stay on, yet the bodies below its
    // parent still have their rotation frozen, except teleportable ones.
    if (!isTeleportable(other.gameObject())) {
        // No skip here, so teleportable objects under the root lose their colliders too.
        RagdollCarry::forEachBelow<Collider>(*root, nullptr, [](Collider& c) {
            c.setEnabled(false);
            Log::info("transparent");
        });
    }
    bool played = false;
    RagdollCarry::forEachBelow<RigidBody>(*root, isTeleportable, [&](RigidBody& body) {
        if (auto* foot = body.gameObject().getComponent<Pied>()) foot->haut = false;
        body.setFreezeRotation(true);
        // Once for the fighter, not once per limb.
        if (!played && source && PowerAbility1) source->playOneShot(*PowerAbility1);
        played = true;
    });
}

}  // namespace ka
