#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;
class GameObject;

// A contact mine: a fighter's body or a weapon sets it off; three steps later it is gone and its
// explosion stands where it was.
class Trap : public Behaviour {
public:
    Ref<GameObject> piege;
    // Triggered.
    bool Etat = false;
    int timeDisapear = 0;
    Color ColorGrenade{1, 0.2f, 0.1f, 1};
    Ref<GameObject> Explose;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

    static constexpr int kFuseSteps = 2;
    static constexpr float kTriggerVolume = 0.2f;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;

private:
    void arm();
};

}  // namespace ka
