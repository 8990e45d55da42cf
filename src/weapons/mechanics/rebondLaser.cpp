/*
 * Plays a hit sound when the object touches something on layer 10 or 16, using an AudioSource
 * found at start-up.
 */
#include "weapons/mechanics/rebondLaser.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Contact.h"

namespace ka {

void rebondLaser::start() {
    // A source assigned beforehand wins over the scene lookup.
    if (!source) {
        if (GameObject* effects = scene().find("SoundEffect")) source = effects->getComponent<AudioSource>();
    }
}

void rebondLaser::contactBegin(const Contact& contact) {
    if (!contact.otherObject) return;
    int layer = contact.otherObject->layer();
    if ((layer == 10 || layer == 16) && source && ColisionSound) source->playOneShot(*ColisionSound);
}

}  // namespace ka
