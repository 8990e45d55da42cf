#include "sound/SoundMusic.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "state/GameManager.h"

namespace ka {

void SoundMusic::start() {
    Manager = scene().find("GameManager");
    gManag = Manager ? Manager->getComponent<GameManager>() : nullptr;
    // The level is set before the first sample plays, so a muted game never blips.
    followLevel();
    keepPlaying();
}

void SoundMusic::onEnable() {
    // Before start the game state is not known yet; start plays then.
    if (!gManag) return;
    followLevel();
    keepPlaying();
}

void SoundMusic::frame() { followLevel(); }

void SoundMusic::followLevel() {
    if (source && gManag) source->setVolume(gManag->Volume / VolumexD);
}

void SoundMusic::keepPlaying() {
    if (source && source->clip && !source->isPlaying()) source->play();
}

}  // namespace ka
