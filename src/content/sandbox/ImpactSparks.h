#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;
class Particles;

// A burst of sparks and a knock at the point where its body hits something hard enough.
class ImpactSparks : public Behaviour {
public:
    Ref<Particles> sparks;
    Ref<AudioSource> source;
    AudioClipPtr knock;
    float minSpeed = 2;         // impact speed below which nothing shows
    float fullVolumeSpeed = 12;  // impact speed heard at full volume
    int sparksAtFullSpeed = 24;

    void contactBegin(const Contact& contact) override;
};

}  // namespace ka
