#pragma once
#include <memory>

namespace ka {

class AudioClip;

// Handle of a looping voice; zero is none.
using VoiceId = int;

// Where sounds go: the SDL_mixer device, or nowhere (headless, tests, no device).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Plays the clip once at volume 0..1, over whatever is already playing.
    virtual void playOneShot(const AudioClip& clip, float volume) = 0;
    // Starts the clip looping until stopVoice.
    virtual VoiceId playLoop(const AudioClip& clip, float volume) = 0;
    virtual void setVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void stopVoice(VoiceId voice) = 0;
    virtual bool voicePlaying(VoiceId voice) const = 0;
    // Once a frame: starts what was asked for while its clip was still being made.
    virtual void update() {}
    // Stops every voice and forgets the plays waiting: the device goes over to a fresh engine.
    virtual void stopAll() {}

    // The sound device through SDL_mixer, or the silent backend (with a log line) when none opens.
    static std::unique_ptr<AudioBackend> openDevice();
};

}  // namespace ka
