/*
 * Opens the SDL_mixer device, or falls back to SilentAudio when that yields nothing.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"

namespace ka {

std::unique_ptr<AudioBackend> AudioBackend::openDevice() {
    if (auto device = MixerAudio::open()) return device;
    return std::make_unique<SilentAudio>();
}

}  // namespace ka
