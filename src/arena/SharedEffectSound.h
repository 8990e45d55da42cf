#pragma once
#include "platform/Ref.h"

namespace ka {

class AudioSource;
class Scene;

// The audio source on "SoundEffect", which every hazard without a source of its own plays on.
struct SharedEffectSound {
    static Ref<AudioSource> find(Scene& scene);
};

}  // namespace ka
