#include "platform/audio/SilentAudio.h"

#include <algorithm>
#include "platform/audio/AudioClip.h"

namespace ka {

void SilentAudio::playOneShot(const AudioClip& clip, float volume) { plays_.push_back({clip.name(), volume, false}); }

VoiceId SilentAudio::playLoop(const AudioClip& clip, float volume) {
    plays_.push_back({clip.name(), volume, true});
    voices_.push_back({nextVoice_, volume});
    return nextVoice_++;
}

void SilentAudio::setVoiceVolume(VoiceId voice, float volume) {
    for (Voice& v : voices_) {
        if (v.id == voice) v.volume = volume;
    }
}

void SilentAudio::stopVoice(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentAudio::voicePlaying(VoiceId voice) const { return voiceVolume(voice) >= 0; }

float SilentAudio::voiceVolume(VoiceId voice) const {
    auto it = std::ranges::find(voices_, voice, &Voice::id);
    return it == voices_.end() ? -1.0f : it->volume;
}

}  // namespace ka
