#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;
class DestroyInTime;
class GameObject;

// On a thrown bomb: every knock against anything but the floor burns its fuse three times as
// fast; when the fuse is out (its timer switches it off) it bangs and shows its explosion there.
class BombExplosion : public Behaviour {
public:
    Ref<GameObject> Explosion;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbilityEXPLOSE;
    // The fuse: the bomb's own self-deactivation timer.
    Ref<DestroyInTime> fuse;

    static constexpr int kGroundLayer = 10;
    static constexpr int kFuseBurn = 3;

    void start() override;
    void onDisable() override;
    void contactBegin(const Contact& contact) override;

private:
    bool started_ = false;
};

}  // namespace ka
