/*
 * Checks how the sound button's level reaches everything that plays, using SilentAudio's record of
 * plays and voices instead of a device. A press changes GameManager's Volume and the button
 * picture at once; the sources take the new level when the next frame runs, the music after
 * dividing it. Both registered scenes use the same builder, so moving from one to the other shows
 * which GameManager the followers hold on to. AudioControl's separate flag is checked to leave the
 * playing sounds alone.
 */
#include <gtest/gtest.h>
#include <memory>
#include "Harness.h"
#include "content/GameManagerPrefab.h"
#include "content/SoundPrefab.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudio.h"
#include "platform/services/SilentServices.h"
#include "platform/ui/UiImage.h"
#include "sound/AudioControl.h"
#include "sound/Sound.h"
#include "sound/SoundMusic.h"
#include "sound/buttongSoundControl.h"
#include "state/GameManager.h"

namespace ka {
namespace {

// A scene as the menu and the fight place their sound: a game state with its sound button, the
// shared effect source and the camera's source following Volume, and the music.
void buildSoundScene(Scene& s) {
    SoundPrefab::follower(s.createObject("SoundEffect").addComponent<AudioSource>().gameObject());
    SoundPrefab::follower(s.createObject("Main Camera").addComponent<AudioSource>().gameObject());
    SoundPrefab::music(s);
    GameManager& state = GameManagerPrefab::build(s);
    state.SoundStop = &s.createObject("SoundStop").addComponent<UiImage>();
}

class SoundSwitchTest : public ::testing::Test {
protected:
    SoundSwitchTest() {
        h.engine().setServices(std::make_unique<SilentServices>());
        h.registry().add("Menu1", 1, buildSoundScene);
        h.registry().add("GamePlay", 2, buildSoundScene);
        // The flag is static and outlives the engine, so each test puts it back on before it loads
        // a scene.
        AudioControl::enbaleSound = true;
    }

    // Runs one frame after the load so that the followers have found the game state and taken its
    // level. The result is the shared instance, which after a second load is still the state of
    // the first scene.
    GameManager& start(const char* sceneName = "Menu1") {
        EXPECT_TRUE(h.engine().loadSceneNow(sceneName));
        h.frame();
        return *GameManager::instance;
    }
    AudioSource& source(const char* object) { return *h.scene().find(object)->getComponent<AudioSource>(); }
    SilentAudio& silent() { return dynamic_cast<SilentAudio&>(h.engine().audio()); }
    int musicStarts() {
        int n = 0;
        // Adds 1 for each looped start of the music clip; one-shot effects and other clips add 0.
        for (const SilentAudio::Play& p : silent().plays()) n += p.loop && p.clip == "music-loop";
        return n;
    }

    test::Harness h;
};

TEST_F(SoundSwitchTest, EachPressFlipsLevelPictureAndEveryFollowingSource) {
    GameManager& state = start();
    ASSERT_EQ(state.Volume, 1.0f);
    ASSERT_EQ(state.VolumeMax, 1.0f);
    const UiImage& button = *state.SoundStop;
    struct Press {
        float volume;
        int picture;
    };
    // From level 1 the presses give 0, 1, 0, and the picture index is the level: _soundSpr[0] is
    // off, _soundSpr[1] is on. The music's share is a 2.5th, so 1 becomes 0.4.
    for (Press expected : {Press{0, 0}, Press{1, 1}, Press{0, 0}}) {
        state.OnSoundClick();
        EXPECT_EQ(state.Volume, expected.volume);
        EXPECT_EQ(button.sprite, state._soundSpr[expected.picture]);
        h.frame();
        EXPECT_EQ(source("SoundEffect").volume(), expected.volume);
        EXPECT_EQ(source("Main Camera").volume(), expected.volume);
        EXPECT_FLOAT_EQ(source("Music").volume(), expected.volume / 2.5f);
        EXPECT_FLOAT_EQ(silent().voiceVolume(1), expected.volume / 2.5f) << "the playing loop follows at once";
    }
}

TEST_F(SoundSwitchTest, AnyStartLevelOtherThanTheMaximumMakesTheFirstPressSwitchOn) {
    GameManager& state = start();
    // The 0.3 case shows that a press compares the level with VolumeMax, not with zero: a level
    // that is audible but below the maximum still goes up to 1 instead of off.
    for (float startLevel : {0.0f, 0.3f}) {
        state.Volume = startLevel;
        state.OnSoundClick();
        EXPECT_EQ(state.Volume, state.VolumeMax);
        EXPECT_EQ(state.SoundStop->sprite, state._soundSpr[1]);
    }
}

TEST_F(SoundSwitchTest, MusicStartsAtTheFollowedLevelAndResumesWhenShownAgain) {
    GameManager& state = start();
    ASSERT_EQ(musicStarts(), 1);
    EXPECT_FLOAT_EQ(silent().plays().front().volume, 0.4f) << "no sample plays at the source's default level";

    GameObject& music = *h.scene().find("Music");
    music.setActive(false);
    EXPECT_FALSE(music.getComponent<AudioSource>()->isPlaying());
    // Pressed while the music object is hidden, and no frame runs before it is shown again. The
    // restart must therefore read Volume itself; the level the source last had, 0.4, would be
    // heard.
    state.OnSoundClick();
    music.setActive(true);
    EXPECT_TRUE(music.getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(musicStarts(), 2);
    EXPECT_EQ(silent().plays().back().volume, 0.0f) << "a muted game resumes the music muted";
}

TEST_F(SoundSwitchTest, MusicPlaysAtTheLevelDividedByItsDivider) {
    start();
    SoundMusic& music = *h.scene().find("Music")->getComponent<SoundMusic>();
    // A divider of 2 turns Volume 1 into 0.5 after the next frame.
    music.VolumexD = 2;
    h.frame();
    EXPECT_FLOAT_EQ(source("Music").volume(), 0.5f);
}

TEST_F(SoundSwitchTest, FollowersOfTheFightSceneFollowTheGameStateThatCameFromTheMenu) {
    GameManager& state = start("Menu1");
    state.OnSoundClick();
    // The builder makes a GameManager for this scene too, yet the instance stays the menu's, muted
    // by the press above. Followers bound to the scene's own state would play at level 1.
    start("GamePlay");
    ASSERT_EQ(GameManager::instance.get(), &state);
    for (const char* object : {"SoundEffect", "Main Camera"}) {
        EXPECT_EQ(h.scene().find(object)->getComponent<Sound>()->gManag.get(), &state) << object;
        EXPECT_EQ(source(object).volume(), 0.0f) << object;
    }
    EXPECT_EQ(h.scene().find("Music")->getComponent<SoundMusic>()->gManag.get(), &state);
    state.OnSoundClick();
    h.frame();
    EXPECT_EQ(source("SoundEffect").volume(), 1.0f);
}

TEST_F(SoundSwitchTest, SoundEnabledFlagChangesOnlyItsOwnPicture) {
    GameManager& state = start();
    GameObject& control = h.scene().createObject("AudioControl");
    control.addComponent<AudioControl>();
    GameObject& buttonObject = h.scene().createObject("SoundEnabled");
    const UiImage& picture = buttonObject.addComponent<UiImage>();
    auto& button = buttonObject.addComponent<buttongSoundControl>();
    button.sprOn = state._soundSpr[1];
    button.sprOff = state._soundSpr[0];
    h.frame();
    EXPECT_EQ(AudioControl::Instance.get(), control.getComponent<AudioControl>());
    EXPECT_TRUE(control.survivesLoads());
    EXPECT_EQ(picture.sprite, button.sprOn);

    button.ClickSound();
    EXPECT_FALSE(AudioControl::enbaleSound);
    EXPECT_EQ(picture.sprite, button.sprOff);
    h.frame();
    EXPECT_EQ(source("SoundEffect").volume(), 1.0f) << "sounds keep playing at Volume";
    EXPECT_TRUE(source("Music").isPlaying());

    // No frame runs between hiding, showing and the check, so the picture has to be refreshed by
    // the activation itself.
    buttonObject.setActive(false);
    buttonObject.setActive(true);
    EXPECT_EQ(picture.sprite, button.sprOff) << "a re-shown button shows the flag";

    button.ClickSound();
    EXPECT_TRUE(AudioControl::enbaleSound);
    EXPECT_EQ(picture.sprite, button.sprOn);
    EXPECT_TRUE(Log::contains("Sound enabled"));
}

}  // namespace
}  // namespace ka
