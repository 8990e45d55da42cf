#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;

// The impact sound of a bouncing projectile: it rings on the arena and on the probe layer.
class rebondLaser : public Behaviour {
public:
    Ref<AudioSource> source;
    AudioClipPtr ColisionSound;

    void start() override;
    void contactBegin(const Contact& contact) override;
};

}  // namespace ka
