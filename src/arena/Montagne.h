#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;

// A growing mound: from nothing, its size rises towards Maxtaille × rationGrossi, fast at first
// and slowing down; switched off it shrinks back to nothing.
class Montagne : public Behaviour {
public:
    float taille = 0;
    // Growth per step at size 0.
    float Maxtaille = 0;
    bool HasSound = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;
    // Height to width.
    float rationTaille = 1;
    // Damping divisor of the growth.
    float rationGrossi = 1;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void physicsStep() override;
};

}  // namespace ka
