/*
 * Wears a block down by weapon contacts. The strength left doubles as the grey level of the sprite
 * and as the volume of the hit sound, and when it runs out the object is switched off, which makes
 * the block whole for its next use.
 */
#include "arena/BlockDes.h"

#include "arena/SharedEffectSound.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Contact.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {

void BlockDes::start() {
    Hp = 1;
    if (Block) takeSharedSource();
}

void BlockDes::takeSharedSource() {
    if (!source) source = SharedEffectSound::find(scene());
}

void BlockDes::contactBegin(const Contact& contact) {
    if (!contact.otherObject || contact.otherObject->tag != "arme") return;
    Hp -= kPerBlow;
    // Sixteen blows take 0.96 and leave about 0.04, so the next one goes below zero.
    if (Hp <= 0) {
        gameObject().setActive(false);
        return;
    }
    if (SpriteRenderer* look = AppBlock.get()) look->color = {Hp, Hp, Hp, 1};
    if (!Block) return;
    takeSharedSource();
    int r = engine().random().range(0, 2);
    const AudioClipPtr& clip = r == 0 ? CoupArme1 : r == 1 ? CoupArme2 : CoupArme3;
    if (AudioSource* s = source.get(); s && clip) s->playOneShot(*clip, Hp);
}

void BlockDes::onDisable() {
    Hp = 1;
    if (SpriteRenderer* look = AppBlock.get()) look->color = {1, 1, 1, 1};
}

}  // namespace ka
