#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class AudioSource;
class GameManager;
class GameObject;

// Holds an audio source at the game's one sound level, so that the sound button reaches it.
class Sound : public Behaviour {
public:
    Ref<AudioSource> source;
    Ref<GameManager> gManag;
    Ref<GameObject> Manager;

    void start() override;
    void frame() override;
};

}  // namespace ka
