/*
 * Knocks hurry the fuse and being switched off sets off the bang, so no other call is needed to
 * explode.
 */
#include "weapons/projectile/BombExplosion.h"

#include "arena/DestroyInTime.h"
#include "fighter/CollisionWeapon.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Contact.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

void BombExplosion::start() {
    if (!source) source = CollisionWeapon::sharedSource(scene());
    if (!fuse) fuse = gameObject().getComponent<DestroyInTime>();
    started_ = true;
}

void BombExplosion::contactBegin(const Contact& contact) {
    const GameObject& other = *contact.otherObject;
    // Both the layer and the tag must match; an object with only one of them still counts as a
    // knock.
    if (other.layer() == kGroundLayer && other.compareTag("sol")) return;
    // Knocks compound: two multiply the time by nine.
    if (DestroyInTime* timer = fuse.get()) timer->time *= kFuseBurn;
}

void BombExplosion::onDisable() {
    // Never thrown, or gone with the scene: no bang.
    if (!started_ || gameObject().destroyPending()) return;
    if (source && PowerAbilityEXPLOSE) source->playOneShot(*PowerAbilityEXPLOSE);
    if (GameObject* boom = Explosion.get()) ProjectileLauncher::show(*boom, transform().position().xy());
}

}  // namespace ka
