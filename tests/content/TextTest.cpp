/*
 * Draws the game's screens offscreen, once in English and once in French, and fails on string keys
 * recorded as missing and on labels that overflow their boxes. ScreenWalk sets up an engine in one
 * language and goes from the loading scene through the menu, the online panels and the fight,
 * driving the same click handlers the buttons use. What was missing or overflowed is collected
 * along the way and read only at the end. A second test compares the keys of the two tables
 * without drawing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include "Harness.h"
#include "app/DesktopSticks.h"
#include "app/GameRegistries.h"
#include "content/DesktopOverlayPrefab.h"
#include "content/GameScenes.h"
#include "content/PublisherPrefab.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/TextFit.h"
#include "platform/services/SilentServices.h"
#include "platform/ui/FullScreenPanel.h"
#include "publisher/BannerControl.h"
#include "publisher/ConstantSdk.h"
#include "publisher/HousePanels.h"
#include "publisher/RateGameCallColtrol.h"
#include "publisher/SDKClientFactory.h"
#include "state/DesktopOverlay.h"
#include "state/GameBegin.h"
#include "state/GameManager.h"
#include "state/MenuClick.h"
#include "state/OnlineMenu.h"
#include "state/FakeLobby.h"
#include "platform/net/LanAnnouncement.h"
#include "state/barre.h"
#include "text/ResourceManager.h"

namespace ka {
namespace {

// Every screen a player meets, drawn in a language: what the tables lack and what does not fit.
class ScreenWalk {
public:
    explicit ScreenWalk(const std::string& language) {
        GameRegistries::registerAll();
        auto services = std::make_unique<SilentServices>();
        // The language has to be set before the services are moved into the engine and before any
        // scene loads.
        services->language = language;
        h.engine().setServices(std::move(services));
        registerGameScenes(h.registry());
        SDKClientFactory::choose(SDKClientFactory::Kind::House);
        BannerControl::_checkBanner = 0;
        // With both switches off, ads and full-screen panels stay up long enough to be drawn, and
        // the walk closes the ads itself.
        HousePanels::closeThemselves = false;
        FullScreenPanel::nobodyPresses = false;
        ResourceManager::stringResources.reset();
        // A returning player in a consent language: the privacy button shows.
        h.engine().settings().setInt("Eu", 1);
    }
    // These are statics that outlive the walk, so they are put back for later tests. The body runs
    // before the members are destroyed, so the SDK objects are dropped while the harness still
    // exists.
    ~ScreenWalk() {
        HousePanels::closeThemselves = true;
        FullScreenPanel::nobodyPresses = true;
        ConstantSdk::listMoreApp.reset();
        ConstantSdk::sdkControl.reset();
        ConstantSdk::rewardAds.reset();
    }

    void draw() { screen.render(h.scene()); }
    void load(const char* scene) {
        ASSERT_TRUE(h.engine().loadSceneNow(scene));
        h.engine().runPhysicsSteps(3);
        draw();
    }
    // Leaves the panel inactive whatever it was before; the second frame lets the hiding take
    // effect before the next screen is drawn.
    void shown(const Ref<GameObject>& panel) {
        panel->setActive(true);
        h.frame();
        draw();
        panel->setActive(false);
        h.frame();
    }

    // The online panels in every state they show, with the longest things they are given.
    void walkOnline(GameManager& state) {
        test::FakeLobby lobby;
        OnlineMenu& online = *OnlineMenu::instance;
        // The frame runs before the drawing, so the panels have had a chance to take up what was
        // just changed in the lobby.
        auto frame = [&] {
            h.frame();
            draw();
        };
        online.OnOnlineClick(state);
        frame();
        online.OnJoinClick(state);
        frame();
        const std::string longest(OnlineMenu::kMostTyped, 'w');
        // The worst case for width: a name of the greatest length in wide letters, a 15-character
        // address and the highest 16-bit port.
        lobby.games_ = {{std::string(LanAnnouncement::kMostNameBytes, 'W'), "255.255.255.255", 65535},
                        {"den", "192.168.1.20", 7531},
                        {"attic", "10.0.0.5", 7531}};
        lobby.status_.phase = OnlineLobby::Phase::Waiting;
        frame();
        for (const char* key : {"online_error_no_answer", "online_error_refused", "online_error_address",
                                "online_error_port", "online_error_relay", "online_error_nobody", "online_error_header"}) {
            // Replaces the whole status, so the waiting phase set above does not carry over into
            // the error texts.
            lobby.status_ = test::FakeLobby::failed(key, longest.c_str());
            frame();
        }
        // Called twice with a frame between, so the state after each call is drawn, the second
        // with relayed_ already set.
        online.OnTypedClick();
        frame();
        online.OnTypedClick();
        lobby.relayed_ = true;
        frame();
        state.OnOnlineHostClick();
        online.offer(state);
        lobby.status_.addresses = {"255.255.255.255:65535", "192.168.100.200:65535", "10.0.0.5:65535"};
        frame();
        // The addresses stay set, so this frame has both them and a room code to show.
        lobby.status_.room = "WWWWWW";
        frame();
        // Draws the panels once with no lobby at all. The fake is a local, so the global pointer
        // must not outlast this function.
        OnlineLobby::instance = nullptr;
        frame();
        // Hidden by hand, and hosting switched off, so that the single-player screens that follow
        // are neither covered nor treated as hosted.
        for (const Ref<GameObject>* panel : {&online.choice, &online.hostPanel, &online.joinPanel}) (*panel)->setActive(false);
        state.OnlineHosting = false;
    }

    void walk() {
        load("Loading");
        load("Menu1");
        GameManager& state = *GameManager::instance;
        MenuClick& menu = *MenuClick::instance;
        for (const char* prompt : {"Gdp"}) shown(h.scene().findIncludingInactive(prompt));
        shown(menu.quitPrompt);
        walkOnline(state);
        state.OnSinglePlayClick();
        // Every weapon's name on both sides, and every arena's.
        for (int i = 0; i <= GameManager::kLastWeapon; ++i) {
            state.OnWeaponNext();
            state.OnWeaponNextRed();
            state.OnMapNext();
            h.engine().runPhysicsSteps(1);
            draw();
        }
        state.OnSurvivalClick();
        h.engine().runPhysicsSteps(1);
        draw();

        load("GamePlay");
        DesktopSticks keys(h.engine().settings(), nullptr);
        // Declared outside the block because the build scope must close before shown() runs frames
        // on the overlay.
        DesktopOverlay* overlay = nullptr;
        {
            Scene::BuildScope scope(h.scene());
            overlay = &DesktopOverlayPrefab::build(h.scene(), keys.helpLines());
        }
        shown(overlay->help);
        shown(overlay->pause);
        HousePanels& ads = *HousePanels::instance;
        ads.showInterstitial({});
        h.frame();
        draw();
        // Closed by hand, since closeThemselves is off; otherwise it would still be up when the
        // video is drawn.
        ads.closeInterstitial();
        ads.showRewardedVideo({});
        h.frame();
        draw();
        ads.skipVideo();
        shown(state._moregame);
        GameBegin& begin = *h.scene().findComponent<GameBegin>();
        shown(begin._rate);
        // The rating popup's opener lives from the splash on.
        if (!RateGameCallColtrol::Instance) {
            Scene::BuildScope scope(h.scene());
            PublisherPrefab::rateOpener(h.scene());
        }
        for (int layout : {0, 1}) {
            RateGameCallColtrol::Instance->CallRate(layout);
            h.frame();
            draw();
        }

        // Both flags are set before the reload so that the scene starts as a one-player survival
        // fight.
        state.Survival = true;
        state.OnePlayer = true;
        load("GamePlay");
        // Empties every life bar; the two steps give the game time to react before the end of the
        // fight is drawn.
        for (barre* bar : h.scene().findAll<barre>()) bar->Hp = 0;
        h.engine().runPhysicsSteps(2);
        draw();
    }

    // Declared before the screen, so it is destroyed after it.
    test::Harness h;
    OffscreenTarget screen{1280, 720};
};

TEST(TextTest, EveryScreenInEnglishAndFrenchHasItsTextsAndTheyFitTheirBoxes) {
    for (const char* language : {"en", "fr"}) {
        ScreenWalk walk(language);
        ASSERT_TRUE(walk.screen.ready());
        walk.walk();
        // Without this check, a French pass that fell back to English would go unnoticed.
        EXPECT_EQ(ResourceManager::language, language);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the missing keys.
        EXPECT_EQ(ResourceManager::missingKeys(), std::vector<std::string>{}) << language;
        for (const TextFit::Overflow& label : walk.h.engine().textFit().overflows()) {
            // Does not stop the test, so one run reports every overflowing label in both
            // languages.
            ADD_FAILURE() << language << ": '" << label.text << "' overflows " << label.name;
        }
    }
}

// The tables themselves: every key of the default table is in each language's, and no other.
TEST(TextTest, TheEnglishAndFrenchTablesHoldTheSameKeys) {
    test::Harness h;
    auto keysOf = [&](const std::string& code) {
        auto services = std::make_unique<SilentServices>();
        services->language = code;
        h.engine().setServices(std::move(services));
        ResourceManager::loadTables(code);
        auto keys = ResourceManager::GetStringKeys();
        // An ASSERT cannot be used in a lambda that returns a value, so the failure is recorded
        // here and value_or below supplies an empty list.
        EXPECT_TRUE(keys.has_value());
        std::vector<std::string> sorted = keys.value_or(std::vector<std::string>{});
        // Sorted because the comparison is element by element and the tables may list their keys
        // in different orders.
        std::ranges::sort(sorted);
        return sorted;
    };
    std::vector<std::string> english = keysOf("en");
    // Two tables that both failed to load would give equal empty lists; requiring at least 91 keys
    // rules that out.
    EXPECT_GT(english.size(), 90u);
    EXPECT_EQ(keysOf("fr"), english);
}

}  // namespace
}  // namespace ka
