/*
 * Finds the shared sound object by name; the reference is null when the scene has none, so callers
 * test it before playing.
 */
#include "arena/SharedEffectSound.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"

namespace ka {

Ref<AudioSource> SharedEffectSound::find(Scene& scene) {
    GameObject* effects = scene.find("SoundEffect");
    return effects ? effects->getComponent<AudioSource>() : nullptr;
}

}  // namespace ka
