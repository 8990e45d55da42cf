/*
 * Looks up the GameManager once at start, then copies its Volume to the source every frame while
 * both exist.
 */
#include "sound/Sound.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "state/GameManager.h"

namespace ka {

void Sound::start() {
    Manager = scene().find("GameManager");
    gManag = Manager ? Manager->getComponent<GameManager>() : nullptr;
}

void Sound::frame() {
    if (source && gManag) source->setVolume(gManag->Volume);
}

}  // namespace ka
