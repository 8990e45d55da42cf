/*
 * Scales the object up step by step and resets the size on disable, so the next enable grows from
 * nothing again.
 */
#include "arena/Montagne.h"

#include "arena/SharedEffectSound.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace ka {

void Montagne::start() {
    if (HasSound && !source) source = SharedEffectSound::find(scene());
}

void Montagne::onEnable() {
    if (!HasSound) return;
    source = SharedEffectSound::find(scene());
    if (AudioSource* s = source.get(); s && PowerAbility) s->playOneShot(*PowerAbility, 1);
}

void Montagne::onDisable() {
    taille = 0;
    transform().setLocalScale(Vec3{0, 0, 0});
}

void Montagne::physicsStep() {
    transform().setLocalScale(Vec3{taille / rationTaille, taille, taille});
    // Growth stops where the damping equals Maxtaille: with Maxtaille 0.5 and rationGrossi 10 the
    // size runs 0, 0.5, 0.95 and on towards 5.
    taille = taille + Maxtaille - taille / rationGrossi;
}

}  // namespace ka
