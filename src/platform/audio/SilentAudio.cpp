/*
 * Keeps two lists in place of sound: a log of requested plays, and the loops now running. Stopping
 * a loop removes it from the second list only.
 */
#include "platform/audio/SilentAudio.h"

#include <algorithm>
#include "platform/audio/AudioClip.h"

namespace ka {

SilentAudio::SilentAudio() {
    plays_.reserve(kRemembered);
    voices_.reserve(16);
}

// With 4096 plays logged, the oldest 2048 go before the new one is added, leaving 2049.
void SilentAudio::remember(const AudioClip& clip, float volume, bool loop) {
    // The older half makes room: moved within the kept room, nothing is allocated.
    if (plays_.size() == kRemembered) plays_.erase(plays_.begin(), plays_.begin() + kRemembered / 2);
    plays_.push_back({clip.name(), volume, loop});
}

void SilentAudio::playOneShot(const AudioClip& clip, float volume) { remember(clip, volume, false); }

VoiceId SilentAudio::playLoop(const AudioClip& clip, float volume) {
    remember(clip, volume, true);
    voices_.push_back({nextVoice_, volume});
    // Ids count up from 1 and stopping frees none, so a stopped voice's id matches no later loop.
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

// A loop turned down to 0 still counts as playing.
bool SilentAudio::voicePlaying(VoiceId voice) const { return voiceVolume(voice) >= 0; }

float SilentAudio::voiceVolume(VoiceId voice) const {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& e) { return e.id == voice; });
    return it == voices_.end() ? -1.0f : it->volume;
}

}  // namespace ka
