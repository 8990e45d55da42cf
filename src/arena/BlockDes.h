#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;
class SpriteRenderer;

// A breakable block: every weapon blow takes 0.06 of its strength and darkens it; the 17th
// breaks it. Switched off and on again it is whole.
class BlockDes : public Behaviour {
public:
    float Hp = 1;
    Ref<SpriteRenderer> AppBlock;
    Ref<AudioSource> source;
    AudioClipPtr CoupArme1;
    AudioClipPtr CoupArme2;
    AudioClipPtr CoupArme3;
    // Makes hit sounds.
    bool Block = false;

    static constexpr float kPerBlow = 0.06f;

    void start() override;
    void onDisable() override;
    void contactBegin(const Contact& contact) override;

private:
    void takeSharedSource();
};

}  // namespace ka
