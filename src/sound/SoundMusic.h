#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class AudioSource;
class GameManager;
class GameObject;

// Keeps its source's looping music playing at the game's sound level divided by VolumexD, so
// the music sits under the effects and goes quiet with them.
class SoundMusic : public Behaviour {
public:
    Ref<AudioSource> source;
    Ref<GameManager> gManag;
    Ref<GameObject> Manager;
    // Non-zero.
    float VolumexD = 1;

    void start() override;
    // Disabling the source's object stops the music; showing it again resumes it.
    void onEnable() override;
    void frame() override;

private:
    void followLevel();
    void keepPlaying();
};

}  // namespace ka
