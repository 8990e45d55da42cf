/*
 * Checks that an AudioClip built from a maker function stays unmade until its samples are read,
 * then is made once for all readers. The first test reads one clip directly from several threads;
 * the second loads a whole scene on the silent backend and confirms that starting a loop needs the
 * clip's name but not its samples.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>
#include "Harness.h"
#include "content/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudio.h"

namespace ka {
namespace {

TEST(AudioClipTest, AMadeClipRunsItsMakerOnceOnItsFirstReadWhicheverThreadsAsk) {
    std::atomic<int> runs{0};
    AudioClip clip("hum", [&runs] {
        ++runs;
        return std::vector<float>(4410, 0.5f);
    });
    EXPECT_EQ(clip.name(), "hum");
    EXPECT_FALSE(clip.made());
    EXPECT_EQ(runs, 0) << "nothing is synthesised before it is needed";

    std::vector<std::thread> readers;
    std::atomic<int> wholeReads{0};
    // The comparison adds 1 for a full clip and 0 for a partial one, so four complete reads sum to
    // 4.
    for (int i = 0; i < 4; ++i) readers.emplace_back([&] { wholeReads += clip.samples().size() == 4410; });
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(wholeReads, 4) << "every reader waits for the whole clip";
    EXPECT_TRUE(clip.made());
    // 4410 samples at 44100 per second last 0.1 s.
    EXPECT_FLOAT_EQ(clip.duration(), 0.1f);
}

// Headless runs and tests have no sound device: the fight's music is started but never made.
TEST(AudioClipTest, ASilentFightPlaysItsMusicWithoutSynthesisingIt) {
    test::Harness h;
    registerGameScenes(h.registry());
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.steps(10);
    GameObject* music = h.scene().find("Music");
    ASSERT_NE(music, nullptr);
    const AudioClipPtr& loop = music->getComponent<AudioSource>()->clip;
    ASSERT_NE(loop, nullptr);
    const auto& plays = dynamic_cast<SilentAudio&>(h.engine().audio()).plays();
    EXPECT_TRUE(std::ranges::any_of(plays, [&](const SilentAudio::Play& p) { return p.loop && p.clip == loop->name(); }));
    EXPECT_FALSE(loop->made());
}

}  // namespace
}  // namespace ka
