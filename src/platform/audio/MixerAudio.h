#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>
#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace ka {

// The sound device through SDL_mixer. Each clip is converted once to the device's format and
// kept as a chunk; one-shots take a free channel each, loops hold theirs until stopped.
class MixerAudio : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Null (with a log line) when no device opens.
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;

    void playOneShot(const AudioClip& clip, float volume) override;
    VoiceId playLoop(const AudioClip& clip, float volume) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void stopVoice(VoiceId voice) override;
    bool voicePlaying(VoiceId voice) const override;

private:
    struct Converted {
        std::vector<std::uint8_t> bytes;  // the chunk plays straight from these
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudio(int frequency, std::uint16_t format, int channels);
    Mix_Chunk* chunkFor(const AudioClip& clip);
    // The channel it plays on, or a negative value when every channel is busy.
    int start(const AudioClip& clip, float volume, bool loop);

    int frequency_;
    std::uint16_t format_;
    int outputChannels_;
    std::unordered_map<std::uint64_t, Converted> chunks_;
    std::vector<VoiceId> loops_;
};

}  // namespace ka
