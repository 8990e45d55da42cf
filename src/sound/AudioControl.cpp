/*
 * Publishes itself as Instance and survives scene loads, so buttongSoundControl can reach it from
 * later scenes.
 */
#include "sound/AudioControl.h"

#include "platform/GameObject.h"

namespace ka {

void AudioControl::awake() {
    Instance = this;
    gameObject().markSurvivesLoads();
}

void AudioControl::OpenSound(std::string_view) {}

void AudioControl::StopSound(std::string_view) {}

void AudioControl::StopAllSound() {}

}  // namespace ka
