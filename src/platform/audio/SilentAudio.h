#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "platform/audio/AudioBackend.h"

namespace ka {

// Plays nothing and remembers what it was asked to play, so tests can read it: the last few
// thousand plays, in room kept from the start, so that a long headless run neither grows nor
// allocates when a sound plays.
class SilentAudio : public AudioBackend {
public:
    static constexpr std::size_t kRemembered = 4096;

    SilentAudio();

    struct Play {
        std::string_view clip;
        float volume;
        bool loop;
    };

    void playOneShot(const AudioClip& clip, float volume) override;
    VoiceId playLoop(const AudioClip& clip, float volume) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void stopVoice(VoiceId voice) override;
    bool voicePlaying(VoiceId voice) const override;

    const std::vector<Play>& plays() const { return plays_; }
    // Volume of a looping voice, or a negative value when it is not playing.
    float voiceVolume(VoiceId voice) const;

private:
    void remember(const AudioClip& clip, float volume, bool loop);

    struct Voice {
        VoiceId id;
        float volume;
    };

    std::vector<Play> plays_;
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
};

}  // namespace ka
