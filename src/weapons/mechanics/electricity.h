#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;
class GameObject;

// A live trigger area: a fighter that touches it goes limp and passes through everything, for good.
class electricity : public Behaviour {
public:
    Ref<GameObject> ParentStick;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility1;

    void start() override;
    void triggerEnter(Collider& other) override;
};

}  // namespace ka
