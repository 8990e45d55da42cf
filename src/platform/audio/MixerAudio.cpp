/*
 * Plays clips on SDL_mixer channels without making a frame wait for a clip the background thread
 * can make. A play of a finished clip goes through chunkFor() and start() at once; one of an
 * unmade clip goes to waiting_, and update() starts or drops it later. A loop is listed in loops_
 * from the moment it is asked for, with channel -1 while it waits, so its voice can be changed or
 * stopped before it sounds. A waiting loop must stand in both lists, and the methods that remove
 * it clear both.
 */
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

// MIX_MAX_VOLUME is 128, so 0.5 gives 64; values outside 0..1 are clamped first.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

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
    // The device may have opened with other settings than asked for, and clips are converted to
    // what is reported here.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    ClipsAhead::start();
    return std::unique_ptr<MixerAudio>(new MixerAudio(frequency, format, channels));
}

MixerAudio::MixerAudio(int frequency, std::uint16_t format, int channels)
    : frequency_(frequency), format_(format), outputChannels_(channels) {
    loops_.reserve(kChannels);
    waiting_.reserve(2 * kChannels);
}

MixerAudio::~MixerAudio() {
    // Channels play straight from the bytes in chunks_, so they must fall silent before the chunks
    // are freed, and the chunks go before the mixer closes.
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
    // Reading the samples runs the maker here and now if the clip is still unmade.
    std::size_t sourceBytes = clip.samples().size() * sizeof(float);
    // The conversion works in place and may need more room than the source; the buffer is cut to
    // the real length afterwards.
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
    // Moving the vector keeps its storage where it is, so the chunk's pointer into it stays valid;
    // a copy would break it. Failed conversions are not kept, so the next play tries again.
    chunks_.emplace(clip.serial(), std::move(converted));
    return chunk;
}

int MixerAudio::start(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // A channel keeps the volume of its previous sound, so it is set anew on each start.
    if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
    return channel;
}

bool MixerAudio::wait(const AudioClip& clip, float volume, VoiceId voice) {
    std::shared_ptr<const AudioClip> shared = clip.weak_from_this().lock();
    if (!shared || !ClipsAhead::hurry(shared)) return false;
    // A burst of one unmade sound keeps only what the channels could play anyway.
    if (voice != 0 || waiting_.size() < static_cast<std::size_t>(kChannels)) {
        // Only a weak handle is stored, so a waiting play does not keep its clip alive. A one-shot
        // over the limit is dropped, yet the answer stays true, or the caller would make the clip
        // on the spot.
        waiting_.push_back({shared, volume, voice, SDL_GetTicks()});
    }
    return true;
}

MixerAudio::Loop* MixerAudio::loop(VoiceId voice) {
    auto it = std::find_if(loops_.begin(), loops_.end(), [voice](const Loop& l) { return l.voice == voice; });
    return it == loops_.end() ? nullptr : &*it;
}

MixerAudio::Waiting* MixerAudio::waitingFor(VoiceId voice) {
    auto it = std::find_if(waiting_.begin(), waiting_.end(), [voice](const Waiting& w) { return w.voice == voice; });
    return it == waiting_.end() ? nullptr : &*it;
}

void MixerAudio::playOneShot(const AudioClip& clip, float volume) {
    if (!clip.made() && wait(clip, volume, 0)) return;
    start(clip, volume, false);
}

VoiceId MixerAudio::playLoop(const AudioClip& clip, float volume) {
    VoiceId voice = nextVoice_++;
    int channel = -1;
    // When the clip cannot be waited for, start() makes it within this call. Zero goes back if no
    // channel plays it.
    if (clip.made() || !wait(clip, volume, voice)) {
        channel = start(clip, volume, true);
        if (channel < 0) return 0;
    }
    loops_.push_back({voice, channel});
    return voice;
}

void MixerAudio::setVoiceVolume(VoiceId voice, float volume) {
    Loop* playing = loop(voice);
    if (!playing) return;
    if (playing->channel >= 0) {
        Mix_Volume(playing->channel, mixerVolume(volume));
    } else if (Waiting* waiting = waitingFor(voice)) {
        waiting->volume = volume;
    }
}

void MixerAudio::stopVoice(VoiceId voice) {
    Loop* playing = loop(voice);
    if (!playing) return;
    if (playing->channel >= 0) Mix_HaltChannel(playing->channel);
    // A loop still waiting has no channel to halt; without this, update() would start it after it
    // was stopped.
    std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
    std::erase_if(loops_, [voice](const Loop& l) { return l.voice == voice; });
}

bool MixerAudio::voicePlaying(VoiceId voice) const {
    return std::any_of(loops_.begin(), loops_.end(), [voice](const Loop& l) { return l.voice == voice; });
}

void MixerAudio::stopAll() {
    // The converted chunks and nextVoice_ are kept: clips need no second conversion, and an old
    // voice number does not match a new loop.
    Mix_HaltChannel(-1);
    loops_.clear();
    waiting_.clear();
}

void MixerAudio::update() {
    if (waiting_.empty()) return;
    std::uint32_t now = SDL_GetTicks();
    std::erase_if(waiting_, [&](const Waiting& w) {
        std::shared_ptr<const AudioClip> clip = w.clip.lock();
        // Asked at 1000 ms, a one-shot may still start at 1250 but not at 1251, even if its clip
        // is made by then. The unsigned difference also holds when the tick counter wraps. Loops
        // have no limit.
        bool tooLate = w.voice == 0 && now - w.askedAtMs > kLatestOneShotMs;
        if (clip && !clip->made() && !tooLate) return false;
        int channel = clip && !tooLate ? start(*clip, w.volume, w.voice != 0) : -1;
        if (w.voice == 0) return true;
        if (channel >= 0) {
            // The entry is there because stopVoice() and stopAll() remove a loop and its waiting
            // play together.
            loop(w.voice)->channel = channel;
        } else {
            // The clip is gone or could not be started, so the voice ends and voicePlaying() turns
            // false.
            std::erase_if(loops_, [&](const Loop& l) { return l.voice == w.voice; });
        }
        return true;
    });
}

}  // namespace ka
