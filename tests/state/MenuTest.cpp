/*
 * Drives the game's own menu and fight scenes by simulated presses and checks what the player
 * would see: the customisation screen, wrapping choices, the way to the fight and back, quitting,
 * unlocking and button sounds. A press changes the game state and a later step redraws labels and
 * previews from it, so tests of the display press, step once and then look. The game state
 * survives scene loads, also between the cases of one loop, so table cases set the values they
 * depend on themselves.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include "Harness.h"
#include "state/MenuRig.h"
#include "content/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/services/SilentServices.h"
#include "platform/audio/SilentAudio.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "publisher/PublisherBridge.h"
#include "publisher/RewardedScript.h"
#include "publisher/SDKClientFactory.h"
#include "fighter/TouchJoystick.h"
#include "state/GameManager.h"
#include "state/ArmeBleu.h"
#include "state/MenuClick.h"
#include "state/MenuRefresh.h"
#include "sound/AudioControl.h"
#include "sound/buttongSoundControl.h"
#include "weapons/accessories/FaceAccessory.h"

namespace ka {
namespace {

class MenuTest : public test::MenuRig {};

TEST_F(MenuTest, ModeButtonsOpenTheirCustomisationScreens) {
    struct Case {
        const char* button;
        bool onePlayer, survival, rightPanel, addPlayer;
        bool computerBlue, computerRed;
    };
    // computerPlays takes the side: false asks about blue, true about red. Watch gives both sides
    // to the computer, while Fight is the survival mode, with no right-hand panel but an offer to
    // add a player.
    const Case cases[] = {
        {"One Player", true, false, true, false, false, true},
        {"Two Players", false, false, true, false, false, false},
        {"Fight", true, true, false, true, false, true},
        {"Watch", false, false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open();
        EXPECT_TRUE(shown("Bouton Selection"));
        EXPECT_FALSE(shown("Centre Go"));
        press(c.button);
        EXPECT_TRUE(state().CharCustomize);
        EXPECT_EQ(state().OnePlayer, c.onePlayer);
        EXPECT_EQ(state().Survival, c.survival);
        for (const char* hidden : {"Bouton Selection", "Titre", "Player Gauche IMAGE", "Player Droite IMAGE"}) {
            EXPECT_FALSE(shown(hidden)) << hidden;
        }
        EXPECT_TRUE(shown("Player Gauche"));
        EXPECT_TRUE(shown("Centre Go"));
        EXPECT_TRUE(shown("home"));
        EXPECT_EQ(shown("Player Droite"), c.rightPanel);
        EXPECT_EQ(shown("Player Droite activation"), c.addPlayer);
        EXPECT_EQ(state().computerPlays(false), c.computerBlue);
        EXPECT_EQ(state().computerPlays(true), c.computerRed);
        // open() reloads the scene but not the surviving game state; left true, this flag would
        // open the next case on the customisation screen, without the mode buttons.
        state().CharCustomize = false;
    }
}

TEST_F(MenuTest, RefreshRunsOncePerChangeAndDrawsTheChoices) {
    open();
    press("One Player");
    h.steps(1);
    EXPECT_EQ(text("Text B weapon"), "Random");
    EXPECT_EQ(text("Text Player2"), "AI Lv 3");
    // A marker text: it stays as long as no redraw happens, which shows that the refresh waits for
    // a change instead of running in each step.
    h.scene().find("Text B weapon")->getComponent<TextLabel>()->text = "stale";
    h.steps(3);
    EXPECT_EQ(text("Text B weapon"), "stale") << "no change, no redraw";
    press("WeaponBlue+");
    h.steps(1);
    EXPECT_EQ(state().weaponB, 1);
    EXPECT_EQ(text("Text B weapon"), "Sword");
    // Several previews may be in the scene at once; only the one whose num equals the chosen
    // weapon may have its sprite enabled.
    std::vector<int> drawnWeapons;
    for (ArmeBleu* preview : h.scene().findAll<ArmeBleu>()) {
        if (drawn(preview->gameObject())) drawnWeapons.push_back(preview->num);
    }
    EXPECT_EQ(drawnWeapons, std::vector<int>{1});
}

TEST_F(MenuTest, ArrowsWrapAroundAndTheRefreshShowsTheResult) {
    struct Case {
        const char* what;
        std::function<void(GameManager&)> before;
        const char* button;
        std::function<void(MenuTest&, GameManager&)> check;
    };
    // Each case puts the state on the edge directly, presses once and lets one step redraw.
    // Choices stay from case to case, so a case must set whatever its check relies on.
    const Case cases[] = {
        {"weapon 30 next is Random", [](GameManager& s) { s.weaponB = 30; }, "WeaponBlue+",
         [](MenuTest& t, GameManager& s) {
             EXPECT_EQ(s.weaponB, 0);
             EXPECT_EQ(t.text("Text B weapon"), "Random");
         }},
        {"weapon 0 previous is the brush, smaller", [](GameManager& s) { s.weaponB = 0; }, "WeaponBlue-",
         [](MenuTest& t, GameManager& s) {
             EXPECT_EQ(s.weaponB, 30);
             EXPECT_EQ(t.text("Text B weapon"), "PaintBrush");
             EXPECT_FLOAT_EQ(t.h.scene().find("Text B weapon")->getComponent<TextLabel>()->fontSize,
                             MenuRefresh::labelSizeOf(25));
         }},
        {"red weapon 0 previous", [](GameManager& s) { s.weaponR = 0; }, "WeaponRed-",
         [](MenuTest& t, GameManager& s) {
             EXPECT_EQ(s.weaponR, 30);
             EXPECT_EQ(t.text("Text R weapon"), "PaintBrush");
         }},
        {"colour 14 next is white", [](GameManager& s) { s.player1Skin = 14; }, "skinB+",
         [](MenuTest& t, GameManager& s) {
             EXPECT_EQ(s.player1Skin, 0);
             EXPECT_EQ(s.skinColor, (Color{1, 1, 1, 1}));
             EXPECT_EQ(t.h.scene().find("Stick Bleu")->getComponent<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
         }},
        {"red colour 0 previous", [](GameManager& s) { s.player2Skin = 0; }, "skinY-",
         [](MenuTest&, GameManager& s) { EXPECT_EQ(s.skinColor2, GameManager::kSkinPalette[14]); }},
        {"black skin gets a white outline",
         [](GameManager& s) {
             // One press takes the colour index from 5 to 6, where the outline must be drawn in
             // white.
             s.player1Skin = 5;
             s.Outline1 = true;
         },
         "skinB+",
         [](MenuTest& t, GameManager&) {
             auto* outline = t.h.scene().find("Stick Bleu")->findChild("Outline Bleu")->getComponent<SpriteRenderer>();
             EXPECT_TRUE(outline->enabled());
             EXPECT_EQ(outline->color, (Color{1, 1, 1, 1}));
         }},
        {"arena 31 next is 0", [](GameManager& s) { s.map = 31; }, "map+",
         [](MenuTest& t, GameManager& s) {
             EXPECT_EQ(s.map, 0);
             EXPECT_TRUE(t.shown("Map 0"));
             EXPECT_FALSE(t.shown("Map 31"));
         }},
        {"accessory 29 next is 0, shown locked",
         [](GameManager& s) {
             // 29 + 1 wraps to 0, whose lock is switched on here through its settings key. Red
             // wears accessory 1, which has to show no padlock, so the two sides are told apart.
             s.AccesorieB = 29;
             s.AccesorieR = 1;
             s.engine().settings().setInt(FaceAccessory::lockKey(0), 1);
         },
         "accessB+",
         [](MenuTest& t, GameManager& s) {
             EXPECT_EQ(s.AccesorieB, 0);
             EXPECT_TRUE(t.shown("Verrou Bleu"));
             EXPECT_TRUE(t.shown("Unlock Bleu"));
             EXPECT_FALSE(t.shown("Verrou Rouge"));
         }},
        {"level 9 wraps to 1", [](GameManager& s) { s.AiLevel = 9; }, "AiLevel",
         [](MenuTest& t, GameManager& s) {
             EXPECT_EQ(s.AiLevel, 1);
             // The name kept in the state has no space before the number, the label on the screen
             // has one.
             EXPECT_EQ(s.player2Te, "AI Lv1");
             EXPECT_EQ(t.text("Text Player2"), "AI Lv 1");
         }},
        {"health toggles", [](GameManager& s) { s.HealthBar = false; }, "Coeur1",
         [](MenuTest& t, GameManager& s) {
             EXPECT_TRUE(s.HealthBar);
             EXPECT_TRUE(t.shown("Vie On"));
             EXPECT_FALSE(t.shown("Vie Off"));
         }},
        {"hand toggles", [](GameManager& s) { s.LeftUser = true; }, "Left Handed Option",
         [](MenuTest& t, GameManager& s) {
             EXPECT_FALSE(s.LeftUser);
             EXPECT_TRUE(t.shown("Righty"));
             EXPECT_FALSE(t.shown("Lefty"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        press("One Player");
        h.steps(1);
        c.before(state());
        press(c.button);
        h.steps(1);
        c.check(*this, state());
        state().CharCustomize = false;
    }
}

TEST_F(MenuTest, SurvivalKeepsHealthBarsAndTheArenaAndHidesTheSameWeaponOption) {
    open();
    press("Fight");
    h.steps(1);
    GameManager& s = state();
    // In survival the heart and the arena arrow can be pressed but must change nothing: health
    // bars stay on, map stays 5, and Map -1 is shown in place of Map 5.
    s.map = 5;
    press("Coeur1");
    press("map+");
    h.steps(1);
    EXPECT_TRUE(s.HealthBar);
    EXPECT_EQ(s.map, 5);
    EXPECT_TRUE(shown("Vie On"));
    EXPECT_TRUE(shown("Map -1"));
    EXPECT_FALSE(shown("Map 5"));
    EXPECT_FALSE(shown("randomSame On"));
    EXPECT_FALSE(shown("randomSame Off"));

    // Adding a second player turns single play off and opens the right-hand panel that survival
    // started without.
    press("AddPlayer");
    EXPECT_TRUE(s.TwoPlayerSurvival);
    EXPECT_FALSE(s.OnePlayer);
    EXPECT_TRUE(shown("Player Droite"));
    EXPECT_TRUE(shown("Deuxieme Joueur"));
}

TEST_F(MenuTest, GoStartsTheFightWithTheChoicesAndHomeComesBackWithThemKept) {
    ASSERT_TRUE(h.engine().loadSceneNow("Splash"));
    h.steps(2);
    ASSERT_EQ(h.scene().name(), "Menu1");
    press("One Player");
    h.steps(1);
    // Both choices start at 0, so 14 and 5 presses give weapon 14 and colour index 5, the values
    // expected later in the fight.
    for (int i = 0; i < 14; ++i) press("WeaponBlue+");
    for (int i = 0; i < 5; ++i) press("skinB+");
    state().map = 22;
    state().HealthBar = false;
    press("Go");
    int timer = state().TransitionTimerFight;
    // A press lasts two frames, so the timer may already have counted one step down when the test
    // reads it.
    EXPECT_GE(timer, GameManager::kTransitionSteps - 1);
    EXPECT_TRUE(state().HealthBar) << "the menu's arena always fights with health bars";
    press("Go");
    // The second press costs its two frames and nothing else. Had it armed the timer again, the
    // value would be back near kTransitionSteps.
    EXPECT_EQ(state().TransitionTimerFight, timer - 2) << "a second Go changes nothing";
    h.steps(40);
    ASSERT_EQ(h.scene().name(), "GamePlay");
    EXPECT_EQ(state().weaponB, 14);
    EXPECT_EQ(state().skinColor, GameManager::kSkinPalette[5]);
    EXPECT_TRUE(shown("home"));

    press("home");
    EXPECT_GE(state().TransitionTimerHome, GameManager::kTransitionSteps - 1);
    h.steps(40);
    ASSERT_EQ(h.scene().name(), "Menu1");
    EXPECT_FALSE(state().CharCustomize);
    EXPECT_TRUE(shown("Bouton Selection"));
    EXPECT_EQ(state().weaponB, 14) << "choices are kept";
}

// Between the end of a bout and the reload for the next one, the dark backdrop lies over the
// fight; home, the weapon choice, the sound switch and the rate prompt stay live above it, and a
// home press always ends in the menu, even when its own load falls due in the very step the bout
// reload does.
TEST_F(MenuTest, HomeWorksWhileTheBoutEndsAndTheFightReloads) {
    // The home timer needs 39 steps to ask for its load, so a press around step 158 comes due
    // close to step 197, the last one tried here. 0 and 1 cover the moments right after the end.
    for (int stepsAfterTheEnd : {0, 1, 80, 157, 158, 159, 160, 196, 197}) {
        SCOPED_TRACE(stepsAfterTheEnd);
        open();
        press("Two Players");
        press("Go");
        h.steps(40);
        ASSERT_EQ(h.scene().name(), "GamePlay");
        GameObject* zoneBelow = h.scene().find("FallOut Bas");
        // Dropping the second fighter into the zone below the arena ends the bout with a win for
        // the left side, without any fighting.
        h.scene().find("Perso 2")->transform().setPosition(zoneBelow->transform().position());
        // The first case ends the eleventh bout, which brings the rate prompt.
        bool rated = stepsAfterTheEnd == 0;
        if (rated) state().nombreParty = 10;
        int victories = state().GaucheVictory;
        // Waits for the win to be counted but gives up after 50 steps, so a bout that does not end
        // fails the assertion below instead of hanging.
        for (int i = 0; i < 50 && state().GaucheVictory == victories; ++i) h.steps(1);
        ASSERT_EQ(state().GaucheVictory, victories + 1);
        h.steps(stepsAfterTheEnd);
        ASSERT_EQ(h.scene().name(), "GamePlay");
        ASSERT_TRUE(shown("_bgBlack"));
        ASSERT_TRUE(shown("home"));
        if (rated) {
            GameObject* prompt = h.scene().find("_rate");
            ASSERT_NE(prompt, nullptr);
            press(*prompt->findChild("No"));
            EXPECT_FALSE(prompt->activeSelf()) << "the rate prompt answers";
        }

        // The sound setting survives from case to case, so the test compares before and after
        // instead of expecting a fixed state.
        bool soundOn = state().Volume == state().VolumeMax;
        press("SoundStop");
        EXPECT_NE(state().Volume == state().VolumeMax, soundOn) << "the sound switch answers";
        // One case goes back to the weapon choice, the button under home.
        bool weaponChoice = stepsAfterTheEnd == 80;
        press(weaponChoice ? "Weaponize" : "home");
        EXPECT_GT(state().TransitionTimerHome, 0) << "the press landed";
        h.steps(GameManager::kTransitionSteps + 2);
        EXPECT_EQ(h.scene().name(), "Menu1");
        // Weaponize travels by the same home timer; CharCustomize is what tells the menu which of
        // its screens to open.
        EXPECT_EQ(state().CharCustomize, weaponChoice);
        state().CharCustomize = false;
    }
}

// At the bout end the backdrop covers the screen over the pads; the buttons drawn above it take the
// presses there, and a press finds them by the order as it is at that moment.
TEST_F(MenuTest, TheBoutEndsBackdropCoversThePadsButNotTheButtonsDrawnAboveIt) {
    open();
    press("Two Players");
    press("Go");
    h.steps(40);
    ASSERT_EQ(h.scene().name(), "GamePlay");
    // Asks which image would take a press at the centre of the given object, where several may lie
    // over each other.
    auto pickAt = [&](const GameObject& o) {
        return EventSystem::raycast(h.scene(), o.getComponent<RectTransform>()->canvasRect().center());
    };
    std::vector<TouchJoystick*> pads = h.scene().findAll<TouchJoystick>();
    ASSERT_FALSE(pads.empty());
    UiImage* backdrop = h.scene().findIncludingInactive("_bgBlack")->getComponent<UiImage>();
    for (TouchJoystick* pad : pads) {
        EXPECT_EQ(pickAt(pad->gameObject()), pad->gameObject().getComponent<UiImage>()) << "the fight is on";
    }

    GameObject* zoneBelow = h.scene().find("FallOut Bas");
    h.scene().find("Perso 2")->transform().setPosition(zoneBelow->transform().position());
    for (int i = 0; i < 50 && !shown("_bgBlack"); ++i) h.steps(1);
    ASSERT_TRUE(shown("_bgBlack"));
    ASSERT_TRUE(shown("home"));
    for (TouchJoystick* pad : pads) EXPECT_EQ(pickAt(pad->gameObject()), backdrop) << pad->gameObject().name;
    for (const char* button : {"home", "SoundStop", "Weaponize"}) {
        GameObject& o = *h.scene().find(button);
        EXPECT_EQ(pickAt(o), o.getComponent<UiImage>()) << button;
    }
    UiImage* home = h.scene().find("home")->getComponent<UiImage>();
    // One below the backdrop's order puts home underneath it, and the very next raycast must
    // already see that. The old order is then put back to check the opposite change as well.
    int above = home->sortingOrder;
    home->sortingOrder = backdrop->sortingOrder - 1;
    EXPECT_EQ(pickAt(home->gameObject()), backdrop) << "put under the backdrop, without a frame between";
    home->sortingOrder = above;
    EXPECT_EQ(pickAt(home->gameObject()), home);
}

TEST_F(MenuTest, WeaponizeReturnsStraightToTheCustomisationScreen) {
    open();
    press("Two Players");
    press("Go");
    h.steps(40);
    ASSERT_EQ(h.scene().name(), "GamePlay");
    press("Weaponize");
    h.steps(40);
    ASSERT_EQ(h.scene().name(), "Menu1");
    // The menu is loaded by now; one further step gives it time to arrange its panels for the
    // customisation screen.
    h.steps(1);
    EXPECT_TRUE(state().CharCustomize);
    EXPECT_TRUE(shown("Centre Go"));
    EXPECT_TRUE(shown("Player Droite"));
    EXPECT_FALSE(shown("Bouton Selection"));
}

TEST_F(MenuTest, GoIsRefusedWhileTheHomeTimerRuns) {
    open();
    press("One Player");
    // Large enough for the timer to be still running during both frames of the press.
    state().TransitionTimerHome = 10;
    press("Go");
    EXPECT_EQ(state().TransitionTimerFight, 0);
}

TEST_F(MenuTest, BackKeyAsksBeforeQuittingTheMenuAndGoesHomeFromTheFight) {
    open();
    h.engine().input().injectKey(Key::Back);
    h.frame();
    EXPECT_TRUE(shown("Quit"));
    press("Quit No");
    EXPECT_FALSE(shown("Quit"));
    h.engine().input().injectKey(Key::Back);
    h.frame();
    press("Quit Yes");
    EXPECT_TRUE(h.engine().quitRequested());

    // The quit request is only recorded by the engine here, so the same run can go on. This part
    // presses Back on the customisation screen, which arms the home timer instead of asking.
    open();
    press("Two Players");
    h.engine().input().injectKey(Key::Back);
    h.frame();
    EXPECT_EQ(state().TransitionTimerHome, GameManager::kTransitionSteps) << "the customisation screen goes home";
}

TEST_F(MenuTest, FirstStartLocksAccessoriesOnceAndARewardedUnlockStays) {
    open();
    Settings& stored = h.engine().settings();
    EXPECT_EQ(stored.getInt("First", 0), 1);
    EXPECT_EQ(stored.getInt(FaceAccessory::lockKey(8), 0), 1);
    EXPECT_EQ(stored.getInt(FaceAccessory::lockKey(7), 0), 0);
    press("One Player");
    // Accessory 7 is free and 8 is locked, so one press forward from 7 reaches a locked one.
    state().AccesorieB = 7;
    press("accessB+");
    ASSERT_TRUE(shown("Unlock Bleu"));
    press("Unlock Bleu");
    EXPECT_EQ(Log::countOf("RewardAds FuncionShow"), 1u);
    // The end of the video is reported by hand, since MenuRig runs without a publisher client;
    // lock 8 must then be stored as 0.
    RewardedScript::instance->HandleVideoFinish();
    // The default 1 is the opposite of the expected 0, so a missing key would fail the check too.
    EXPECT_EQ(stored.getInt(FaceAccessory::lockKey(8), 1), 0);
    EXPECT_FALSE(shown("Unlock Bleu"));

    state().CharCustomize = false;
    // Loading the menu again runs its start-up again; lock 8 must keep its 0 because First is
    // already 1.
    open();
    EXPECT_EQ(stored.getInt(FaceAccessory::lockKey(8), 1), 0) << "the first-run locks are written once";
}

TEST_F(MenuTest, SoundButtonAndLockButtonAnswerThroughTheDispatch) {
    open();
    press("One Player");
    h.steps(1);
    GameObject* sound = h.scene().find("SoundStop");
    ASSERT_NE(sound, nullptr);
    state().pressed(*sound);
    EXPECT_EQ(state().Volume, 0.0f);
    EXPECT_TRUE(Log::contains(" hit"));
    state().AccesorieB = 7;
    press("accessB+");
    press("Verrou Bleu");
    EXPECT_TRUE(Log::contains("Skin déverrouillé")) << "skin bit of accessory 8 is not owned";
    press("accessB-");
    EXPECT_TRUE(Log::contains("00000000"));
}

}  // namespace
}  // namespace ka

namespace ka {
namespace {

// The menu's button sounds played so far (clicks, presses, the locked buzz).
int menuSounds(Engine& engine) {
    // Plays pile up from the start of the run, so callers compare the number before and after a
    // press. Clips other than these three do not count.
    int n = 0;
    for (const SilentAudio::Play& p : dynamic_cast<SilentAudio&>(engine.audio()).plays()) {
        n += p.clip == "menu-click" || p.clip == "button-press" || p.clip == "wrong";
    }
    return n;
}

TEST_F(MenuTest, TheButtonSoundsSwitchSilencesTheMenusButtonsAndGoesWithTheModeChoice) {
    // The switch is static and not tied to a scene, so the test sets its starting value itself;
    // MenuRig sets it to true again at the end.
    AudioControl::enbaleSound = true;
    open();
    ASSERT_TRUE(shown("ButtonSounds"));
    auto& toggle = *h.scene().find("ButtonSounds")->getComponent<buttongSoundControl>();
    const UiImage& picture = *toggle._img;
    EXPECT_EQ(picture.sprite, toggle.sprOn);

    press("ButtonSounds");
    EXPECT_FALSE(AudioControl::enbaleSound);
    EXPECT_EQ(picture.sprite, toggle.sprOff);
    int before = menuSounds(h.engine());
    press("One Player");
    press("WeaponBlue+");
    EXPECT_EQ(menuSounds(h.engine()), before) << "switched off, the buttons are silent";
    EXPECT_EQ(state().Volume, state().VolumeMax) << "the game's sound level is the sound button's";
    EXPECT_FALSE(shown("ButtonSounds")) << "the customisation screen has no switch";

    // With no switch to press on this screen, the flag is set directly; one arrow press must then
    // add exactly one sound.
    AudioControl::enbaleSound = true;
    press("WeaponBlue+");
    EXPECT_EQ(menuSounds(h.engine()), before + 1);
    EXPECT_EQ(h.scene().findAll<AudioControl>(true).size(), 1u);
    state().CharCustomize = false;
    open();
    EXPECT_EQ(h.scene().findAll<AudioControl>(true).size(), 1u) << "one switch state for the run";
}

TEST_F(MenuTest, GoPulsesGentlyWhileItsPressAreaKeepsItsSize) {
    open();
    press("One Player");
    // The face that pulses is a separate object from the button that takes the press, so the press
    // area can stay at scale 1.
    Transform& face = h.scene().find("Go Face")->transform();
    const Transform& pressed = h.scene().find("Go")->transform();
    // Both start values lie outside the pulse's range, so the first sample replaces them.
    float smallest = 2, largest = 0;
    for (int i = 0; i < 80; ++i) {
        h.steps(1);
        smallest = std::min(smallest, face.localScale().x);
        largest = std::max(largest, face.localScale().x);
    }
    // The pulse runs between 1 / 1.1, about 0.909, and 1.1; 80 steps are enough to come within
    // 0.01 of both ends.
    EXPECT_NEAR(smallest, 1 / 1.1f, 0.01f);
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_EQ(pressed.localScale(), (Vec3{1, 1, 1}));
    press("Go");
    EXPECT_GT(state().TransitionTimerFight, 0) << "the pulsing button still leads on";
}

}  // namespace
}  // namespace ka
