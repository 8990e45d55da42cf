/*
 * Forwards playback to the engine's audio backend and keeps the id of one looping voice. One-shots
 * leave no id, so stop() and isPlaying() don't cover them.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"

namespace ka {

AudioBackend& AudioSource::backend() const { return engine().audio(); }

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (isPlaying()) backend().setVoiceVolume(voice_, volume_);
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    backend().playOneShot(oneShot, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
}

void AudioSource::play() {
    if (!clip) return;
    // Otherwise overwriting voice_ would leave the old loop running with no id to stop it.
    stop();
    if (loop) {
        voice_ = backend().playLoop(*clip, volume_);
    } else {
        playOneShot(*clip);
    }
}

void AudioSource::stop() {
    if (voice_ != 0) backend().stopVoice(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ != 0 && backend().voicePlaying(voice_); }

}  // namespace ka
