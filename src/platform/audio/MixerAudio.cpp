#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipsAhead.h"

namespace ka {
namespace {

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Voices are channels shifted by one, so that zero stays "none".
int channelOf(VoiceId voice) { return voice - 1; }
VoiceId voiceOf(int channel) { return channel + 1; }

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("No audio device, running silent: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warning(std::string("No audio device, running silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    ClipsAhead::start();
    return std::unique_ptr<MixerAudio>(new MixerAudio(frequency, format, channels));
}

MixerAudio::MixerAudio(int frequency, std::uint16_t format, int channels)
    : frequency_(frequency), format_(format), outputChannels_(channels) {}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [serial, converted] : chunks_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.serial()); it != chunks_.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::kSampleRate, format_, static_cast<Uint8>(outputChannels_),
                          frequency_) < 0) {
        Log::warning("Cannot convert sound '" + clip.name() + "': " + SDL_GetError());
        return nullptr;
    }
    Converted converted;
    std::size_t sourceBytes = clip.samples().size() * sizeof(float);
    converted.bytes.resize(sourceBytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(converted.bytes.data(), clip.samples().data(), sourceBytes);
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
        Log::warning("Cannot convert sound '" + clip.name() + "': " + SDL_GetError());
        return nullptr;
    }
    converted.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    Mix_Chunk* chunk = converted.chunk;
    chunks_.emplace(clip.serial(), std::move(converted));
    return chunk;
}

int MixerAudio::start(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
    return channel;
}

void MixerAudio::playOneShot(const AudioClip& clip, float volume) { start(clip, volume, false); }

VoiceId MixerAudio::playLoop(const AudioClip& clip, float volume) {
    int channel = start(clip, volume, true);
    if (channel < 0) return 0;
    loops_.push_back(voiceOf(channel));
    return voiceOf(channel);
}

void MixerAudio::setVoiceVolume(VoiceId voice, float volume) {
    if (voicePlaying(voice)) Mix_Volume(channelOf(voice), mixerVolume(volume));
}

void MixerAudio::stopVoice(VoiceId voice) {
    if (!voicePlaying(voice)) return;
    Mix_HaltChannel(channelOf(voice));
    std::erase(loops_, voice);
}

bool MixerAudio::voicePlaying(VoiceId voice) const { return std::find(loops_.begin(), loops_.end(), voice) != loops_.end(); }

}  // namespace ka
