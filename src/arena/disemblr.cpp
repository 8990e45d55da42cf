/*
 * Turns a touch by the other side's body into a timed rotation lock on that fighter's rigid
 * bodies. triggerEnter filters by layer, keeps the touched part's parent, freezes what
 * collectBodies gathers below it and schedules release, which gathers again and unfreezes. Eletric
 * guards the cycle: while it is set, further contacts return at once.
 */
#include "arena/disemblr.h"

#include "arena/SharedEffectSound.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "weapons/mechanics/teleportable.h"

namespace ka {
namespace {

constexpr int kBlueWeaponLayer = 9;
constexpr int kRedWeaponLayer = 12;
constexpr int kBlueBodyLayer = 8;
constexpr int kRedBodyLayer = 11;

}  // namespace

void disemblr::start() { takeSharedSource(); }

void disemblr::onEnable() { takeSharedSource(); }

void disemblr::takeSharedSource() {
    if (!source) source = SharedEffectSound::find(scene());
}

void disemblr::triggerEnter(Collider& other) {
    if (Eletric) return;
    int own = gameObject().layer();
    int theirs = other.gameObject().layer();
    // Layer 9 touching 11, or 12 touching 8, goes on; 9 touching 8, a blue weapon on a blue body,
    // is ignored.
    bool otherSide = (own == kBlueWeaponLayer && theirs == kRedBodyLayer) || (own == kRedWeaponLayer && theirs == kBlueBodyLayer);
    if (!otherSide) return;
    ParentStick = other.gameObject().parentObject();
    if (EffetLier) EffetLier->setActive(true);
    collectBodies();
    for (RigidBody* body : bodies_) body->setFreezeRotation(true);
    Eletric = true;
    after(kStunSeconds, [this] { release(); });
    if (source && PowerAbility) source->playOneShot(*PowerAbility, 1.0f);
}

void disemblr::release() {
    // Gathered afresh, because the fighter's parts can change during the stun and the pointers
    // kept from its start may be stale.
    collectBodies();
    for (RigidBody* body : bodies_) {
        bool pinnedInPlaceOnly = body->freezeX() && body->freezeY() && !body->freezeRotation();
        if (!pinnedInPlaceOnly) body->setFreezeRotation(false);
    }
    Eletric = false;
}

// A teleporting part keeps its own freedom.
void disemblr::collectBodies() {
    bodies_.clear();
    if (!ParentStick) return;
    ParentStick->getComponentsInChildren(bodies_);
    std::erase_if(bodies_, [](RigidBody* body) { return body->gameObject().getComponent<teleportable>() != nullptr; });
}

}  // namespace ka
