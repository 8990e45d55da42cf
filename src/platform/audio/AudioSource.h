#pragma once
#include "platform/Component.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace ka {

// Plays clips on the engine's audio backend: overlapping one-shots, and one clip of its own
// (music, engine hums) that loops until stopped. Disabling the source stops its own clip.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;

    float volume() const { return volume_; }
    // 0..1; a playing looped clip follows at once.
    void setVolume(float volume);

    // Plays over whatever is playing, at volume × volumeScale.
    void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Starts clip from its beginning: held until stop() when loop is set, else once, like a one-shot.
    void play();
    void stop();
    bool isPlaying() const;

    void onDisable() override { stop(); }

private:
    AudioBackend& backend() const;

    float volume_ = 1.0f;
    VoiceId voice_ = 0;
};

}  // namespace ka
