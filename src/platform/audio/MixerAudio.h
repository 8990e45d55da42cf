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
// A frame never waits for a clip still being made on the background thread: the play waits
// instead and starts at the first frame after it is made (a one-shot is dropped once too late).
class MixerAudio : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Null (with a log line) when no device opens.
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;

    // A one-shot asked for this long before its clip is made is not played.
    static constexpr std::uint32_t kLatestOneShotMs = 250;

    void playOneShot(const AudioClip& clip, float volume) override;
    VoiceId playLoop(const AudioClip& clip, float volume) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void stopVoice(VoiceId voice) override;
    bool voicePlaying(VoiceId voice) const override;
    void update() override;
    void stopAll() override;

    // Plays waiting for their clip (for tests).
    std::size_t waitingPlays() const { return waiting_.size(); }

private:
    struct Converted {
        std::vector<std::uint8_t> bytes;  // the chunk plays straight from these
        Mix_Chunk* chunk = nullptr;
    };

    // A loop's voice; its channel is negative while its clip is being made.
    struct Loop {
        VoiceId voice;
        int channel;
    };
    struct Waiting {
        std::weak_ptr<const AudioClip> clip;
        float volume;
        VoiceId voice;  // zero for a one-shot
        std::uint32_t askedAtMs;
    };

    MixerAudio(int frequency, std::uint16_t format, int channels);
    Mix_Chunk* chunkFor(const AudioClip& clip);
    // The channel it plays on, or a negative value when every channel is busy.
    int start(const AudioClip& clip, float volume, bool loop);
    // Puts the play aside until its clip is made; false when the clip cannot be waited for
    // (not shared), and it must be made now.
    bool wait(const AudioClip& clip, float volume, VoiceId voice);
    Loop* loop(VoiceId voice);
    Waiting* waitingFor(VoiceId voice);

    int frequency_;
    std::uint16_t format_;
    int outputChannels_;
    std::unordered_map<std::uint64_t, Converted> chunks_;
    std::vector<Loop> loops_;
    std::vector<Waiting> waiting_;
    VoiceId nextVoice_ = 1;
};

}  // namespace ka
