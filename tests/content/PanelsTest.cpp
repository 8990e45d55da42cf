/*
 * Checks how the game behaves while a panel (an interstitial, the pause screen or the menu's quit
 * prompt) lies over it: steps and score stand still, the back key goes to the panel, and a press
 * the panel takes does not move the fight's pads. The fixture loads the real scenes; the tests
 * bring up a panel, send touches or keys through the input, and compare step counts or pad places
 * before and after. Frames and steps must be kept apart here, since input is still handled in
 * frames during which the step count does not move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include "Harness.h"
#include "content/DesktopOverlayPrefab.h"
#include "content/GameScenes.h"
#include "platform/GameFieldRegistry.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "platform/input/Input.h"
#include "platform/services/SilentServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FullScreenPanel.h"
#include "platform/ui/PanelTracker.h"
#include "platform/ui/RectTransform.h"
#include "app/GameRegistries.h"
#include "app/InputScript.h"
#include "app/InputScriptFeeder.h"
#include "app/StickRecorder.h"
#include <fstream>
#include <sstream>
#include "publisher/BannerControl.h"
#include "publisher/ConstantSdk.h"
#include "publisher/HousePanels.h"
#include "publisher/SDKClientFactory.h"
#include "state/DesktopOverlay.h"
#include "state/GameManager.h"
#include "state/MenuClick.h"

namespace ka {
namespace {

// The game's own scenes on a fresh engine, with the house publisher and panels that wait for a
// player's press, as in a window.
class PanelsTest : public ::testing::Test {
protected:
    PanelsTest() {
        GameRegistries::registerAll();
        h.engine().setServices(std::make_unique<SilentServices>());
        registerGameScenes(h.registry());
        SDKClientFactory::choose(SDKClientFactory::Kind::House);
        BannerControl::_checkBanner = 0;
        // Both flags are static and outlast the test, so the destructor has to set them back to
        // true for tests that have nobody to press a panel away.
        HousePanels::closeThemselves = false;
        FullScreenPanel::nobodyPresses = false;
    }
    ~PanelsTest() override {
        HousePanels::closeThemselves = true;
        FullScreenPanel::nobodyPresses = true;
        // These holders are static too, while h and its engine are destroyed right after this
        // body. They are emptied here, with the engine still alive, so that nothing of this test
        // is left in them for the next.
        ConstantSdk::listMoreApp.reset();
        ConstantSdk::sdkControl.reset();
        ConstantSdk::rewardAds.reset();
    }

    // One human: the weapon pad of the set the human holds jumps under a finger in its half.
    void startFight(bool leftHanded = true) {
        // The fields are set before the load so that the fight starts with them. A failed ASSERT
        // below leaves only this helper; the test that called it goes on.
        GameFieldRegistry::game().set(h.engine(), "map", "13");
        GameFieldRegistry::game().set(h.engine(), "OnePlayer", "true");
        GameFieldRegistry::game().set(h.engine(), "LeftUser", leftHanded ? "true" : "false");
        ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
        h.steps(60);
    }
    // Where each of the fight's pads stands now.
    std::map<std::string, Vec2> padPlaces() {
        // Keys read like "Left Joystick/Joystick1Base", at most 2 x 2 = 4 of them. A set or pad
        // that is not found is left out without a failure, so a caller that relies on all four has
        // to check the size.
        std::map<std::string, Vec2> places;
        for (const char* set : {"Left Joystick", "Right Joystick"}) {
            GameObject* sticks = h.scene().findIncludingInactive(set);
            if (!sticks) continue;
            for (const char* pad : {"Joystick1Base", "Joystick2Base"}) {
                if (GameObject* base = sticks->findChild(pad)) {
                    places[std::string(set) + "/" + pad] = base->getComponent<RectTransform>()->canvasRect().center();
                }
            }
        }
        return places;
    }
    // A click (down, then up a frame later) at the centre of an element.
    void click(GameObject& element) {
        // Read once, so that the up lands exactly where the down did even if the down hides or
        // moves the element.
        Vec2 at = element.getComponent<RectTransform>()->canvasRect().center();
        Input& input = h.engine().input();
        input.injectTouch(Input::kMouseFingerId, TouchAction::Down, at);
        h.frame();
        input.injectTouch(Input::kMouseFingerId, TouchAction::Up, at);
        h.frame();
    }
    // The frame after the key lets callers check its effect straight away.
    void pressBack() {
        h.engine().input().injectKey(Key::Back);
        h.frame();
    }
    HousePanels& houseAd() { return *HousePanels::instance; }
    // Waits in frames, because no step runs under the ad. The loop ends only when the countdown
    // has made the close button active.
    void interstitialUntilClosable() {
        houseAd().showInterstitial({});
        while (!houseAd().closeButton->activeSelf()) h.frame();
    }

    test::Harness h;
};

TEST_F(PanelsTest, UnderAnInterstitialNoStepRunsAndBackWaitsForTheCloseButton) {
    startFight();
    GameManager& state = *GameManager::instance;
    houseAd().showInterstitial({});
    // Read once the ad is up, so it is also the step at which the tracker should have recorded the
    // ad.
    std::uint64_t step = h.engine().stepCount();
    h.steps(50);
    EXPECT_EQ(h.engine().stepCount(), step) << "the fight stands still under the ad";
    EXPECT_TRUE(h.engine().paused());
    pressBack();
    EXPECT_TRUE(houseAd().interstitialShown()) << "before its countdown, back does nothing";
    EXPECT_EQ(state.TransitionTimerHome, 0) << "and the fight under it does not go home";
    while (!houseAd().closeButton->activeSelf()) h.frame();
    pressBack();
    EXPECT_FALSE(houseAd().interstitialShown()) << "once it can be closed, back closes it";
    EXPECT_EQ(state.TransitionTimerHome, 0);
    std::uint64_t shownAt = step;
    // The old value is kept in shownAt before this overwrites it. As no step ran under the ad, its
    // record must begin and end on that same number.
    step = h.engine().stepCount();
    h.steps(5);
    EXPECT_EQ(h.engine().stepCount(), step + 5) << "the fight goes on";
    ASSERT_FALSE(h.engine().panels().record().empty());
    const PanelTracker::Showing& shown = h.engine().panels().record().back();
    EXPECT_EQ(shown.kind, "interstitial");
    EXPECT_EQ(shown.firstStep, shownAt);
    EXPECT_EQ(shown.lastStep, shownAt);
    EXPECT_EQ(h.engine().panels().stepsUnderPanels(), 0u);
}

// The ad's close button is in the right half, where a right-handed player's weapon pad floats;
// Resume is left of the middle, where a left-handed player's does.
TEST_F(PanelsTest, PressesOnTheAdsCloseButtonLeaveThePadsWhereTheyWere) {
    startFight(false);
    std::map<std::string, Vec2> before = padPlaces();
    // Two sets of two pads. With an empty or partial map the comparisons below could pass without
    // having looked at the pad that matters.
    ASSERT_EQ(before.size(), 4u);

    interstitialUntilClosable();
    click(*houseAd().closeButton);
    EXPECT_FALSE(houseAd().interstitialShown());
    h.steps(5);
    EXPECT_EQ(padPlaces(), before) << "the close button took the press";

    // A press nothing takes still brings the pad under the finger.
    Input& input = h.engine().input();
    // Without this counter-check the equality above would also hold for pads that cannot move at
    // all. Finger 5 is a separate finger from the mouse's, which made the click.
    input.injectTouch(5, TouchAction::Down, {1000, 200});
    h.steps(3);
    EXPECT_NE(padPlaces(), before);
    input.injectTouch(5, TouchAction::Up, {1000, 200});
    h.steps(1);
}

TEST_F(PanelsTest, PressesOnResumeLeaveThePadsWhereTheyWere) {
    startFight(true);
    std::map<std::string, Vec2> before = padPlaces();
    DesktopOverlay* overlay = nullptr;
    {
        // The test adds the overlay to the loaded fight itself. The build scope is closed before
        // the overlay is first used.
        Scene::BuildScope scope(h.scene());
        overlay = &DesktopOverlayPrefab::build(h.scene(), {"P pause"});
    }
    overlay->togglePause();
    h.frame();
    EXPECT_TRUE(h.engine().paused());
    click(*overlay->pause->findChild("Box")->findChild("Resume"));
    EXPECT_FALSE(overlay->pause->activeSelf()) << "Resume resumes";
    h.steps(5);
    EXPECT_EQ(padPlaces(), before) << "Resume took the press";

    Input& input = h.engine().input();
    input.injectTouch(5, TouchAction::Down, {300, 200});
    h.steps(3);
    EXPECT_NE(padPlaces(), before) << "a press nothing takes brings the pad under the finger";
}

// The press lines of a script land through the engine's input as a player's clicks do, and the
// recorder writes them back.
TEST_F(PanelsTest, ScriptedClicksOnTheCloseButtonAndOnResumeLeaveThePadsAndAreRecorded) {
    startFight(false);
    std::map<std::string, Vec2> before = padPlaces();
    interstitialUntilClosable();
    DesktopOverlay* overlay = nullptr;
    {
        Scene::BuildScope scope(h.scene());
        overlay = &DesktopOverlayPrefab::build(h.scene(), {"P pause"});
    }
    Vec2 screen = Canvas::outputSize(h.scene());
    // A script gives places as fractions of the output size: a centre at x = 320 on an output 1280
    // wide is written as 0.250000.
    auto fractions = [&](GameObject& element) {
        Vec2 at = element.getComponent<RectTransform>()->canvasRect().center();
        return std::to_string(at.x / screen.x) + " " + std::to_string(at.y / screen.y);
    };
    // All five lines carry this one step number, because the step count stands still under the ad.
    // The test gives each line a frame of its own: press and release close the ad, the third frame
    // brings the key, and the last two click Resume.
    std::string step = std::to_string(h.engine().stepCount());
    GameObject& resume = *overlay->pause->findChild("Box")->findChild("Resume");
    std::string text = step + " press " + fractions(*houseAd().closeButton) + "\n" + step + " release " +
                       fractions(*houseAd().closeButton) + "\n" + step + " key P\n" + step + " press " +
                       fractions(resume) + "\n" + step + " release " + fractions(resume) + "\n";
    std::string error;
    InputScript script = InputScript::parse(text, "clicks", error);
    ASSERT_EQ(error, "");
    // The pause key is the desktop's: here the script's key line stands for the keys screen's P.
    InputScriptFeeder fingers(script);
    std::filesystem::path recording = h.dataDir() / "clicks.input";
    // The recorder is the engine's front end and is handed the feeder, so the run that plays the
    // script also writes it down.
    StickRecorder recorder(recording, 1, {}, {&fingers.fingers()}, &fingers);
    h.engine().setFrontEnd(&recorder);
    h.frame();
    h.frame();
    EXPECT_FALSE(houseAd().interstitialShown()) << "the scripted click closed the ad";
    h.frame();
    // This has to be asked right after the third frame, since a key counts as gone down only in
    // the frame where it does so.
    EXPECT_TRUE(h.engine().input().keys().wentDown(Keys::fromName("P")));
    overlay->togglePause();
    h.frame();
    h.frame();
    EXPECT_FALSE(overlay->pause->activeSelf()) << "the scripted click resumed";
    h.steps(5);
    // Recorder and feeder are locals and are destroyed before the fixture's engine, so they are
    // taken off it first.
    h.engine().setFrontEnd(nullptr);
    EXPECT_EQ(padPlaces(), before);
    std::ostringstream written;
    written << std::ifstream(recording).rdbuf();
    // The press is looked for together with its step number; the key and the release may stand at
    // any step.
    EXPECT_NE(written.str().find(step + " press "), std::string::npos) << written.str();
    EXPECT_NE(written.str().find(" key P\n"), std::string::npos) << written.str();
    EXPECT_NE(written.str().find(" release "), std::string::npos) << written.str();
}

TEST_F(PanelsTest, PauseAndItsBackKeyAnswerThePanelNotTheFight) {
    startFight();
    DesktopOverlay* overlay = nullptr;
    {
        Scene::BuildScope scope(h.scene());
        overlay = &DesktopOverlayPrefab::build(h.scene(), {"P pause"});
    }
    overlay->togglePause();
    std::uint64_t step = h.engine().stepCount();
    h.steps(20);
    EXPECT_EQ(h.engine().stepCount(), step);
    pressBack();
    EXPECT_FALSE(overlay->pause->activeSelf()) << "back resumes";
    EXPECT_EQ(GameManager::instance->TransitionTimerHome, 0) << "and does not go home under the panel";
    // The same key again: the first press was used up by the panel, this one reaches the fight and
    // starts the way home at its full count.
    pressBack();
    EXPECT_EQ(GameManager::instance->TransitionTimerHome, GameManager::kTransitionSteps) << "with no panel, back goes home";
}

TEST_F(PanelsTest, TheMenusQuitPromptTakesTheMenuButtonsPressesAndBackClosesIt) {
    ASSERT_TRUE(h.engine().loadSceneNow("Menu1"));
    h.steps(10);
    GameManager& state = *GameManager::instance;
    pressBack();
    MenuClick& menu = *MenuClick::instance;
    ASSERT_TRUE(menu.quitPrompt->activeSelf());
    std::uint64_t step = h.engine().stepCount();
    h.steps(10);
    EXPECT_EQ(h.engine().stepCount(), step) << "the backdrop fight stands still";
    // "One Player" lies beside the prompt: under it, it takes nothing.
    GameObject* onePlayer = h.scene().find("One Player");
    ASSERT_NE(onePlayer, nullptr);
    // The touch is handed straight to the game state instead of going through the input, so the
    // refusal has to come from checkTouch and not from the prompt taking the press first.
    state.checkTouch({415 * 1.0f, 300, 0});
    EXPECT_FALSE(state.CharCustomize) << "a mode button under the prompt does not open its screen";
    pressBack();
    EXPECT_FALSE(menu.quitPrompt->activeSelf());
    EXPECT_FALSE(h.engine().quitRequested());
}

TEST_F(PanelsTest, TheSecondGameStateGoesBeforeItsFirstStep) {
    // A player who answered the consent panel, back in the menu from a fight's customisation.
    h.engine().settings().setInt("Eu", 1);
    // With the timer already at 40 the fight is on its way home as soon as it loads, and the menu
    // must have replaced it within the 45 steps below.
    for (const auto& [field, value] : {std::pair{"CharCustomize", "true"}, std::pair{"OnePlayer", "true"},
                                       std::pair{"TransitionTimerHome", "40"}}) {
        GameFieldRegistry::game().set(h.engine(), field, value);
    }
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.engine().runPhysicsSteps(45);
    ASSERT_EQ(h.scene().name(), "Menu1");
    h.engine().runPhysicsSteps(5);
    GameObject* privacy = h.scene().findIncludingInactive("PrivacyButton");
    ASSERT_NE(privacy, nullptr);
    EXPECT_FALSE(privacy->activeSelf()) << "on the customisation screen the privacy button stays hidden";
    int states = 0;
    // Every object is gone through, because GameManager::instance points to one state and could
    // not show that a second is still there.
    for (const auto& object : h.scene().objects()) states += object->getComponent<GameManager>() ? 1 : 0;
    EXPECT_EQ(states, 1);
}

// Blue walks into the pit every bout; after most bouts the house interstitial comes up.
TEST_F(PanelsTest, OverTenBoutsNoStepRunsAndNoScoreChangesUnderAPanel) {
    // Undoes the fixture's choice, as nobody presses anything here. Under a panel that waited for
    // a press neither the bouts nor the steps would advance, and the loop below would not end.
    HousePanels::closeThemselves = true;
    FullScreenPanel::nobodyPresses = true;
    std::string error;
    // One line serves all ten bouts, as no later line takes the move back.
    InputScript script = InputScript::parse("35 blue-move 0.25 0\n", "walk", error);
    ASSERT_EQ(error, "");
    InputScriptFeeder fingers(script);
    GameFieldRegistry::game().set(h.engine(), "map", "13");
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.engine().setFrontEnd(&fingers);
    int framesUnderPanels = 0;
    // The limit of 6000 steps ends the loop if bouts stop being finished; the check for ten bouts
    // after it tells the two endings apart.
    while (GameManager::instance->nombreParty < 10 && h.engine().stepCount() < 6000) {
        int score = GameManager::instance->GaucheVictory + GameManager::instance->DroiteVictory;
        // Asked before the frame, so only frames that begin under a panel are checked. A frame in
        // which a panel first comes up may still have run steps before it.
        bool under = h.engine().paused();
        std::uint64_t step = h.engine().stepCount();
        h.frame();
        if (!under) continue;
        ++framesUnderPanels;
        EXPECT_EQ(h.engine().stepCount(), step);
        EXPECT_EQ(GameManager::instance->GaucheVictory + GameManager::instance->DroiteVictory, score);
    }
    h.engine().setFrontEnd(nullptr);
    EXPECT_EQ(GameManager::instance->nombreParty, 10);
    EXPECT_GT(framesUnderPanels, 0) << "ads came up";
    EXPECT_EQ(h.engine().panels().stepsUnderPanels(), 0u);
}

}  // namespace
}  // namespace ka
