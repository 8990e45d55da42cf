/*
 * Tests sound playing at two levels. The AudioSource tests run in a scene built by the harness and
 * read back what the silent audio recorded, while the mixer tests open a real SDL_mixer device and
 * are skipped if none opens. The later mixer tests hold a clip's maker back on purpose, which
 * makes the order visible: a play is queued, the clip gets made, and update() starts what is still
 * waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>
#include "Harness.h"
#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipsAhead.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"

namespace ka {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    test::Harness h;
    AudioSource* source = nullptr;
    AudioClipPtr clang = std::make_shared<const AudioClip>("clang", std::vector<float>(4410, 0.25f));
    AudioClipPtr music = std::make_shared<const AudioClip>("music", std::vector<float>(44100, 0.1f));

    void SetUp() override {
        h.build([&](Scene& s) { source = &s.createObject("Speaker").addComponent<AudioSource>(); });
    }
    // The cast is to a reference, so it throws if the harness runs with any other audio, and the
    // test fails there.
    SilentAudio& silent() { return dynamic_cast<SilentAudio&>(h.engine().audio()); }
};

TEST_F(AudioSourceTest, OneShotsOverlapAtSourceVolumeTimesTheirScale) {
    // With the source at 0.5, the scales 0.8, 1 (the default) and 3 give 0.4, 0.5 and 1.5, the
    // last of which is held to 1.
    source->setVolume(0.5f);
    source->playOneShot(*clang, 0.8f);
    source->playOneShot(*clang);
    source->playOneShot(*clang, 3.0f);
    ASSERT_EQ(silent().plays().size(), 3u);
    EXPECT_EQ(silent().plays()[0].clip, "clang");
    EXPECT_FLOAT_EQ(silent().plays()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(silent().plays()[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(silent().plays()[2].volume, 1.0f) << "never louder than full volume";
    EXPECT_FALSE(silent().plays()[0].loop);
}

TEST_F(AudioSourceTest, LoopedClipPlaysUntilStoppedOrDisabledAndFollowsTheVolume) {
    source->clip = music;
    source->loop = true;
    source->play();
    ASSERT_TRUE(source->isPlaying());
    source->playOneShot(*clang);
    EXPECT_TRUE(source->isPlaying()) << "a one-shot plays over the music";
    source->setVolume(0.3f);
    // The loop was the first thing played, and the silent audio gives its first voice the number
    // 1.
    VoiceId voice = 1;
    EXPECT_FLOAT_EQ(silent().voiceVolume(voice), 0.3f);
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(silent().voicePlaying(voice));
    // The loop and the one-shot; changing the volume and disabling the source add no play.
    ASSERT_EQ(silent().plays().size(), 2u);
    EXPECT_TRUE(silent().plays()[0].loop);
}

// The dummy SDL audio driver stands in for a sound card: this runs the real conversion and mixing
// calls without one.
TEST(MixerAudioTest, PlaysOneShotsAndLoopsOnTheDevice) {
    std::unique_ptr<MixerAudio> mixer = MixerAudio::open();
    if (!mixer) GTEST_SKIP() << "SDL_mixer did not open the dummy driver";
    AudioClip blip("blip", std::vector<float>(2205, 0.5f));
    mixer->playOneShot(blip, 0.7f);
    mixer->playOneShot(blip, 0.7f);
    VoiceId loop = mixer->playLoop(blip, 0.2f);
    ASSERT_NE(loop, 0);
    EXPECT_TRUE(mixer->voicePlaying(loop));
    mixer->stopVoice(loop);
    EXPECT_FALSE(mixer->voicePlaying(loop));
}

// A clip whose maker, on the background thread, waits to be let go (at most 2 s).
struct HeldClip {
    std::mutex guard;
    std::condition_variable released;
    bool release = false;
    AudioClipPtr clip = std::make_shared<const AudioClip>("held", [this] {
        std::unique_lock lock(guard);
        released.wait_for(lock, std::chrono::seconds(2), [this] { return release; });
        return std::vector<float>(2205, 0.5f);
    });

    void letGoAndWait() {
        {
            // The flag changes under the mutex the maker holds while testing it, so the wake-up
            // cannot fall between its test and its wait.
            std::lock_guard lock(guard);
            release = true;
        }
        released.notify_all();
        while (!clip->made()) std::this_thread::yield();
    }
};

// A clip still being made must not hold up the frame that plays it: the plays wait and start at
// the first frame after it is made.
TEST(MixerAudioTest, PlaysOfAClipStillBeingMadeWaitInsteadOfTheFrame) {
    std::unique_ptr<MixerAudio> mixer = MixerAudio::open();
    if (!mixer) GTEST_SKIP() << "SDL_mixer did not open the dummy driver";
    HeldClip held;
    ClipsAhead::offer(held.clip);
    VoiceId loop = mixer->playLoop(*held.clip, 0.3f);
    mixer->playOneShot(*held.clip, 0.5f);
    // Were a play to block until the maker's time ran out, the clip would be made by now.
    EXPECT_FALSE(held.clip->made()) << "the plays waited for the maker";
    EXPECT_NE(loop, 0);
    EXPECT_TRUE(mixer->voicePlaying(loop)) << "a waiting loop counts as playing";
    EXPECT_EQ(mixer->waitingPlays(), 2u);
    held.letGoAndWait();
    // Making the clip starts nothing by itself; the queued plays begin in this call.
    mixer->update();
    EXPECT_EQ(mixer->waitingPlays(), 0u);
    EXPECT_TRUE(mixer->voicePlaying(loop));
    mixer->stopVoice(loop);
    EXPECT_FALSE(mixer->voicePlaying(loop));
}

TEST(MixerAudioTest, AStoppedWaitingLoopNeverStarts) {
    std::unique_ptr<MixerAudio> mixer = MixerAudio::open();
    if (!mixer) GTEST_SKIP() << "SDL_mixer did not open the dummy driver";
    HeldClip held;
    VoiceId loop = mixer->playLoop(*held.clip, 0.3f);
    // The stop has to take the play out of the queue, or the update below would start a loop that
    // nobody holds any more.
    mixer->stopVoice(loop);
    held.letGoAndWait();
    mixer->update();
    EXPECT_FALSE(mixer->voicePlaying(loop));
    EXPECT_EQ(mixer->waitingPlays(), 0u);
}

}  // namespace
}  // namespace ka
