/*
 * Runs the game's scenes against a publisher plug-in and checks start-up, adverts, rewards,
 * promoted games and the rating popup. The house client answers by itself and shows HousePanels,
 * the none client stays silent, and with recordPublisherCalls the test posts the callbacks itself.
 * Calls and callbacks pass through PublisherBridge, and a posted callback takes effect when the
 * engine next steps. Some state is static, so the fixture clears it around its tests. Other tests
 * start whole engines or the launcher on a data folder of their own, to check what survives a
 * restart or reaches the report.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>
#include "Harness.h"
#include "app/GameRegistries.h"
#include "app/Launcher.h"
#include "platform/GameFieldRegistry.h"
#include "platform/ReportSections.h"
#include "platform/SceneRegistry.h"
#include "state/MenuClick.h"
#include "weapons/accessories/FaceAccessory.h"
#include "content/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/services/SilentServices.h"
#include "platform/ui/UiButton.h"
#include "publisher/AdsManager.h"
#include "publisher/BannerControl.h"
#include "publisher/ConstantSdk.h"
#include "publisher/HousePanels.h"
#include "publisher/MoreAppList.h"
#include "publisher/MoregameControl.h"
#include "publisher/PublisherBridge.h"
#include "publisher/RecordingClient.h"
#include "publisher/RewardedScript.h"
#include "publisher/SDKClientFactory.h"
#include "publisher/RateGameCallColtrol.h"
#include "publisher/starControl.h"
#include "state/GameManager.h"
#include "state/LoadingScenesControll.h"
#include "state/barre.h"

namespace ka {
namespace {

// The game's own scenes on a fresh engine, with test services; the plug-in is the one the test
// chooses.
class PublisherTest : public ::testing::Test {
protected:
    // The engine takes ownership of the services; the raw pointer is kept for reading
    // openedAddresses() and holds as long as h does. The ConstantSdk values are static and outlive
    // an engine, so without the resets a test could see the promoted games of the one before.
    PublisherTest() {
        auto owned = std::make_unique<SilentServices>();
        services = owned.get();
        h.engine().setServices(std::move(owned));
        registerGameScenes(h.registry());
        ConstantSdk::listMoreApp.reset();
        ConstantSdk::sdkControl.reset();
        // A new run: no banner asked for yet.
        BannerControl::_checkBanner = 0;
    }
    ~PublisherTest() override {
        // Tests that call SDKClientFactory::create() without choosing a kind rely on House being
        // put back here. This body runs before h is destroyed, so the statics are let go while the
        // engine still exists.
        SDKClientFactory::choose(SDKClientFactory::Kind::House);
        ConstantSdk::listMoreApp.reset();
        ConstantSdk::sdkControl.reset();
        ConstantSdk::rewardAds.reset();
    }

    void useClient(SDKClientFactory::Kind kind) {
        SDKClientFactory::choose(kind);
        PublisherBridge::instance().setClient(h.engine(), SDKClientFactory::create());
    }
    // Adding 0.5 before the cut rounds to the nearest step: a quotient of 11.9999 from
    // floating-point division gives 12, not 11.
    void seconds(double s) { h.steps(static_cast<int>(s / Engine::kStep + 0.5)); }
    // A missing object counts as not shown, and so does one that is active itself but sits under
    // an inactive parent.
    bool shown(const char* name) {
        GameObject* o = h.scene().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    void press(const char* name) { h.scene().findIncludingInactive(name)->getComponent<UiButton>()->onClick(); }

    test::Harness h;
    SilentServices* services = nullptr;
};

TEST_F(PublisherTest, HouseStartUpShowsTheStartInterstitialAndGoesOnWithThePromotedGames) {
    useClient(SDKClientFactory::Kind::House);
    ASSERT_TRUE(h.engine().loadSceneNow("SplashPage"));
    // The house client reports ready and loaded on its own, so 0.2 s is enough to leave the
    // splash, far below its seven-second limits.
    seconds(0.2);
    EXPECT_TRUE(Log::contains("Finish init sdk 1  house"));
    EXPECT_EQ(h.scene().name(), "Loading")
        << "the splash leaves for build position 1 as soon as the interstitial has loaded";
    ASSERT_TRUE(ConstantSdk::listMoreApp.has_value());
    ASSERT_EQ(ConstantSdk::listMoreApp->size(), 3u);
    EXPECT_EQ(ConstantSdk::listMoreApp->front().name, "Paper Plane Rally");
    EXPECT_TRUE(ConstantSdk::listMoreApp->front().cover.starts_with("file:"));
    HousePanels& panels = *HousePanels::instance;
    EXPECT_TRUE(panels.interstitialShown()) << "shown over the next scene";
    EXPECT_FALSE(shown("popupNetwork"));
    seconds(panels.countdownSeconds + 0.1);
    EXPECT_FALSE(panels.interstitialShown()) << "headless, the panel closes itself after its countdown";
    seconds(LoadingScenesControll::kWaitSeconds);
    EXPECT_EQ(h.scene().name(), "Menu1") << "the loading card leads on to the menu";
}

TEST_F(PublisherTest, SplashCallsThePlugInInTheOrderItExpects) {
    // The recorder has to be in place before the scene loads, or the first calls would be lost.
    auto calls = test::recordPublisherCalls(h.engine());
    ASSERT_TRUE(h.engine().loadSceneNow("SplashPage"));
    h.steps(1);
    // The recorder does not answer, so the test plays the plug-in: first ready, then the advert
    // loaded, with a step after each so that the splash can act on it. The 7 and "ready" come back
    // in the log line checked at the end.
    PublisherBridge::instance().post({PluginListener::Sdk, "onFinish", 7, "ready", ""});
    h.steps(1);
    PublisherBridge::instance().post({PluginListener::Ads, "onLoaded", 0, "play_game", ""});
    h.steps(1);
    std::vector<std::string> expected = {
        "SDKNewClassName.initializeF(act)",
        "SDKNewClassName.init(185, act, KNCKBT7Q2M4X9R1W5Z3P, 1:480315529761:knockabout:5c2e8b7a9d1f, , L)",
        "AdsClassName.setAdListener(L)",
        "AdsClassName.loadAds(play_game, act)",
        "AdsClassName.getMoreApp(act)",
        "AdsClassName.showAds(play_game, act)",
    };
    // Compares the first six calls and ignores later ones. Taking the smaller size keeps the range
    // inside the list: with four calls recorded, four are compared with six and the check fails
    // instead of reading past the end.
    EXPECT_EQ(std::vector<std::string>(calls->begin(), calls->begin() + std::min(calls->size(), expected.size())),
              expected);
    EXPECT_TRUE(Log::contains("Finish init sdk 7  ready"));
}

TEST_F(PublisherTest, SplashWaitsSevenSecondsPerStageBeforeOfferingTheNetworkPopup) {
    struct Case {
        const char* what;
        double readyAt;     // seconds; negative: never
        double adLoadedAt;  // seconds after ready; negative: never
        bool popup;
    };
    // Each stage has its own seven seconds: 5 s and then 6 s make 11 s in all and still no popup,
    // while 5 s with no advert reaches the limit at about 12 s. The 20 s given to the loop leave
    // room for both.
    const Case cases[] = {
        {"the plug-in never answers", -1, -1, true},
        {"ready after 5 s, the ad 6 s later", 5, 6, false},
        {"ready after 5 s, no ad", 5, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness local;
        local.engine().setServices(std::make_unique<SilentServices>());
        registerGameScenes(local.registry());
        test::recordPublisherCalls(local.engine());
        ASSERT_TRUE(local.engine().loadSceneNow("SplashPage"));
        auto at = [&](double s) { return static_cast<int>(s / Engine::kStep + 0.5); };
        int steps = at(20);
        // Ends once the splash has left build position 0 or the popup has opened. The popup is
        // looked up anew after each step because a change of scene replaces the objects.
        for (int step = 0; step < steps && local.scene().buildIndex() == 0; ++step) {
            // The sign is tested first, since -1 means never and is not a time to convert. The
            // advert's time counts from ready, so the second post comes at 5 + 6 = 11 s.
            if (c.readyAt >= 0 && step == at(c.readyAt)) {
                PublisherBridge::instance().post({PluginListener::Sdk, "onFinish", 1, "", ""});
            }
            if (c.readyAt >= 0 && c.adLoadedAt >= 0 && step == at(c.readyAt + c.adLoadedAt)) {
                PublisherBridge::instance().post({PluginListener::Ads, "onLoaded", 0, "play_game", ""});
            }
            local.steps(1);
            GameObject* popup = local.scene().findIncludingInactive("popupNetwork");
            if (popup && popup->activeSelf()) break;
        }
        GameObject* popup = local.scene().findIncludingInactive("popupNetwork");
        EXPECT_EQ(popup && popup->activeSelf(), c.popup);
        if (!c.popup) {
            EXPECT_EQ(local.scene().buildIndex(), 1);
            continue;
        }
        popup->findChild("Start")->getComponent<UiButton>()->onClick();
        local.steps(1);
        EXPECT_EQ(local.scene().buildIndex(), 1) << "the popup's button goes on";
    }
}

TEST_F(PublisherTest, SubstituteLogsEveryCallAndNeverCallsBack) {
    useClient(SDKClientFactory::Kind::None);
    ASSERT_TRUE(h.engine().loadSceneNow("SplashPage"));
    // 6.9 s and then 0.2 s more lie on either side of the seven-second limit, which pins the popup
    // to that limit.
    seconds(6.9);
    EXPECT_FALSE(shown("popupNetwork"));
    seconds(0.2);
    EXPECT_TRUE(shown("popupNetwork")) << "the silent plug-in never reports ready";
    EXPECT_FALSE(ConstantSdk::listMoreApp.has_value());
    EXPECT_TRUE(Log::contains("Publisher (none): SDKNewClassName.initializeF(act)"));
    EXPECT_EQ(PublisherBridge::instance().pendingCallbacks(), 0u);
}

TEST_F(PublisherTest, FightPlacementsCallThePlugIn) {
    auto calls = test::recordPublisherCalls(h.engine());
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.steps(1);
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.steps(1);
    // ShowVideo accounts for the loadAndShowAds line and ShowRewarded for the two after it:
    // showing a video is followed at once by loading the next. The whole list is compared, so an
    // extra call anywhere fails too.
    AdsManager::Instance->ShowVideo();
    RewardedScript::instance->ShowRewarded();
    std::vector<std::string> expected = {
        "RewardedActivityClassName.setRewardedVideoListener(L)",
        "RewardedActivityClassName.loadRewarded(act, house-pub-48031552976100000/7315529761)",
        "BannerClassName.showBanner(act, house-pub-48031552976100000/2961480315, 0)",
        // The second fight scene keeps the banner: no second request.
        "RewardedActivityClassName.setRewardedVideoListener(L)",
        "RewardedActivityClassName.loadRewarded(act, house-pub-48031552976100000/7315529761)",
        "AdsClassName.loadAndShowAds(end_game, act)",
        "RewardedActivityClassName.showRewarded(act)",
        "RewardedActivityClassName.loadRewarded(act, house-pub-48031552976100000/7315529761)",
    };
    EXPECT_EQ(*calls, expected);
    EXPECT_TRUE(Log::contains("RewardAds FuncionShow"));
    ASSERT_TRUE(h.engine().loadSceneNow("Training"));
    h.steps(1);
    EXPECT_EQ(test::countOf(*calls, "BannerClassName.offBanner()"), 0) << "a scene without a banner control";
}

TEST_F(PublisherTest, AVideoWatchedToTheEndRevivesEveryBarAndOneSkippedGrantsNothing) {
    // The watched pass goes first, so the close message cannot come from the skipped pass when its
    // absence is checked.
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "skipped");
        test::Harness local;
        local.engine().setServices(std::make_unique<SilentServices>());
        registerGameScenes(local.registry());
        PublisherBridge::instance().setClient(local.engine(), SDKClientFactory::create());
        ASSERT_TRUE(local.engine().loadSceneNow("GamePlay"));
        local.steps(2);
        std::vector<barre*> bars = local.scene().findAll<barre>(true);
        ASSERT_FALSE(bars.empty());
        bars.front()->gameObject().setActive(false);
        RewardedScript::instance->ShowRewarded();
        local.steps(2);
        HousePanels& panels = *HousePanels::instance;
        ASSERT_TRUE(panels.videoShown());
        if (!watched) panels.skipVideo();
        // The skipped pass waits out the full length as well, so a reward that came late would be
        // caught.
        local.steps(static_cast<int>(panels.videoSeconds / Engine::kStep) + 2);
        EXPECT_FALSE(panels.videoShown());
        EXPECT_EQ(bars.front()->RewardDisplay, watched) << "inactive bars are revived too";
        EXPECT_EQ(Log::contains("RewardAds Close beforce finish"), !watched);
    }
}

TEST(PublisherUnlockTest, AVideoWatchedToTheEndUnlocksTheAccessoryForGoodAndOneSkippedNothing) {
    constexpr int kLocked = 8;
    // The process id in the name keeps test processes running side by side out of each other's
    // data. The folder is emptied before each pass, so an unlock from one cannot be read by the
    // next.
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("knockabout-unlock-" + std::to_string(::getpid()));
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "skipped");
        std::filesystem::remove_all(data);
        {
            // The inner block ends this engine before the second one opens the same folder, so the
            // value read after it has gone through the disk and not through memory.
            Engine engine({.seed = 1, .dataDir = data, .scenes = &SceneRegistry::game()});
            GameRegistries::registerAll();
            PublisherBridge::instance().setClient(engine, SDKClientFactory::create());
            ASSERT_TRUE(engine.loadSceneNow("Menu1"));
            engine.runSteps(2);
            // The default of 0 differs from the expected 1, so a key that was never written fails
            // here. The read after the restart defaults to 1 for the same reason: the watched pass
            // has to find a stored 0.
            ASSERT_EQ(engine.settings().getInt(FaceAccessory::lockKey(kLocked), 0), 1) << "locked on a first run";
            // The accessory is picked through AccesorieB before the call. The 1 passed to
            // UnlockSkinFace is not its number, since the key checked later is that of accessory
            // 8.
            GameManager::instance->AccesorieB = kLocked;
            MenuClick::instance->UnlockSkinFace(1);
            engine.runSteps(2);
            HousePanels& panels = *HousePanels::instance;
            ASSERT_TRUE(panels.videoShown());
            if (!watched) panels.skipVideo();
            engine.runSteps(static_cast<int>(panels.videoSeconds / Engine::kStep) + 3);
        }
        Engine restarted({.seed = 1, .dataDir = data, .scenes = &SceneRegistry::game()});
        EXPECT_EQ(restarted.settings().getInt(FaceAccessory::lockKey(kLocked), 1), watched ? 0 : 1);
    }
    std::filesystem::remove_all(data);
}

TEST(PublisherStartTest, APlainHeadlessRunPassesTheSplashAndEndsInTheMenu) {
    GameRegistries::registerAll();
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("knockabout-start-" + std::to_string(::getpid()));
    // "--report -" sends the report to out, which is parsed as one JSON text, so nothing else may
    // be printed there. err is kept apart and is shown if the status is not 0.
    std::ostringstream out, err;
    int status = Launcher(SceneRegistry::game(), GameFieldRegistry::game(), ReportSections::game())
                     .run({"--headless", "--steps", "900", "--data-dir", data.string(), "--report", "-"}, out, err);
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // folder behind.
    std::filesystem::remove_all(data);
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_EQ(nlohmann::json::parse(out.str())["scene"], "Menu1");
}

// Started straight in the fight, the scene's listeners come before the run's first call to the
// plug-in: they must still hear the video end, or Revive shows the video and gives nothing.
TEST(PublisherStartTest, AHeadlessSurvivalRunRevivesThroughTheVideoAScriptedPressAsksFor) {
    GameRegistries::registerAll();
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("knockabout-revive-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The script is written through an unnamed stream that closes at the end of its statement, so
    // the file is complete before the launcher opens it. Press and release come at steps 2500 and
    // 2502, leaving 498 of the 3000 steps for the video and the revival.
    std::filesystem::path script = folder / "revive.input";
    // Long after an idle player's game over (about 20 s in): a press on Revive.
    std::ofstream(script) << "2500 press 0.613 0.347\n2502 release 0.613 0.347\n";
    std::ostringstream out, err;
    int status = Launcher(SceneRegistry::game(), GameFieldRegistry::game(), ReportSections::game())
                     .run({"--headless", "--scene", "GamePlay", "--set", "Survival=true", "--set", "OnePlayer=true",
                           "--data-dir", (folder / "data").string(), "--input", script.string(), "--steps", "3000",
                           "--report", "-"},
                          out, err);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(status, 0) << err.str();
    nlohmann::json report = nlohmann::json::parse(out.str());
    // Guards the [0] below. A report without the key gives null here, which counts as empty, so
    // that case stops at this line too.
    ASSERT_FALSE(report["panels"].empty());
    EXPECT_EQ(report["panels"][0]["kind"], "rewarded_video") << report["panels"].dump();
    EXPECT_EQ(report["survival"]["revivals"], 1);
}

TEST_F(PublisherTest, TheVideoServiceRunsItsActionOnlyForAVideoWatchedToTheEnd) {
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.steps(1);
    HousePanels& panels = *HousePanels::instance;
    // Both passes share one scene and one panel, so the second also shows that a video can be
    // asked for again after one has ended.
    for (bool watched : {true, false}) {
        int granted = 0;
        AdsManager::Instance->ShowRewardVideo([&granted] { ++granted; });
        ASSERT_TRUE(panels.videoShown());
        if (!watched) panels.skipVideo();
        seconds(panels.videoSeconds + 0.1);
        EXPECT_EQ(granted, watched ? 1 : 0);
    }
}

TEST_F(PublisherTest, AdsManagerIsOneForTheRunAndCountsTheRunsUpToFour) {
    for (int runsBefore : {0, 3, 4, 9}) {
        test::Harness local;
        registerGameScenes(local.registry());
        local.engine().settings().setInt("CountMoregame", runsBefore);
        ASSERT_TRUE(local.engine().loadSceneNow("SplashPage"));
        Ref<AdsManager> first = AdsManager::Instance;
        ASSERT_TRUE(local.engine().loadSceneNow("GamePlay"));
        local.steps(1);
        EXPECT_EQ(AdsManager::Instance.get(), first.get()) << "a later copy removes itself";
        EXPECT_EQ(local.scene().findAll<AdsManager>(true).size(), 1u);
        // Gives 1, 4, 4 and 9 for 0, 3, 4 and 9: the count goes up by one, stops at four, and a
        // larger stored value is not lowered. Two scenes are loaded but the count rises once, so
        // the second copy must not add to it.
        EXPECT_EQ(local.engine().settings().getInt("CountMoregame", 0), std::max(runsBefore, std::min(runsBefore + 1, 4)));
    }
}

TEST(MoreAppListTest, ReadsTheSixKeysAsTextAndSkipsWhatIsNotARecord) {
    struct Case {
        const char* what;
        const char* answer;
        std::optional<std::vector<std::string>> namesAndCovers;  // name|cover|id per game
    };
    // nullopt means the answer could not be read as a list, an empty vector that it was a list
    // without games; parse has to keep the two apart.
    const Case cases[] = {
        {"two games", R"([{"name":"A","cover":"c","id":"1"},{"name":"B","cover":"d","id":"2"}])",
         std::vector<std::string>{"A|c|1", "B|d|2"}},
        {"numbers give their text", R"([{"name":"A","id":42,"cover":3.5}])", std::vector<std::string>{"A|3.5|42"}},
        {"missing keys are empty", R"([{"name":"A"}])", std::vector<std::string>{"A||"}},
        {"other kinds of values are empty", R"([{"name":true,"cover":null,"id":[1]}])", std::vector<std::string>{"||"}},
        {"other keys are ignored", R"([{"name":"A","price":"free"}])", std::vector<std::string>{"A||"}},
        {"elements that are not records are skipped", R"([1,"x",{"name":"A"}])", std::vector<std::string>{"A||"}},
        {"an empty array", "[]", std::vector<std::string>{}},
        {"malformed", R"([{"name":"A")", std::nullopt},
        {"not an array", R"({"name":"A"})", std::nullopt},
        {"empty text", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto games = MoreAppList::parse(c.answer);
        // Once both sides agree, leaving on an absent result also ensures that the expected value
        // dereferenced below exists.
        ASSERT_EQ(games.has_value(), c.namesAndCovers.has_value());
        if (!games) continue;
        std::vector<std::string> seen;
        // The order is name, cover, id whatever the order in the answer, so the record with id 42
        // before cover 3.5 reads A|3.5|42.
        for (const MoreAppObject& g : *games) seen.push_back(g.name + "|" + g.cover + "|" + g.id);
        EXPECT_EQ(seen, *c.namesAndCovers);
    }
}

TEST_F(PublisherTest, MoreGamesLinkOpensOnlyStoreAddressesWithTheReferrer) {
    struct Case {
        const char* what;
        std::optional<std::string> firstUrl;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"the first promoted game", "market://details?id=com.other",
         {"market://details?id=com.other&referrer=utm_source%moregame_Sup1"}},
        {"nothing promoted: this game's own page", std::nullopt,
         {"market://details?id=com.knockabout.test&referrer=utm_source%moregame_Sup1"}},
        {"a local program is refused", "file:///bin/sh", {}},
    };
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    auto& link = h.scene().createObject("More").addComponent<MoregameControl>();
    // The services keep the addresses of earlier cases, so a case looks only at those from this
    // index on: 0, then 1, then 2, where a refused address leaves the slice empty.
    size_t before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConstantSdk::listMoreApp.reset();
        if (c.firstUrl) ConstantSdk::listMoreApp.emplace(std::vector<MoreAppObject>{{.url = *c.firstUrl}});
        link.ClickLink();
        std::vector<std::string> opened(services->openedAddresses().begin() + before, services->openedAddresses().end());
        before = services->openedAddresses().size();
        EXPECT_EQ(opened, c.opened);
    }
    EXPECT_TRUE(GameManager::instance->_installSup3) << "no more popups in this run";
}

TEST_F(PublisherTest, FourOrFiveStarsRateInTheStoreFewerAskForFeedback) {
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        // The scene is loaded anew because a high rating removes the popup. The services stay the
        // same throughout, so the count of opened addresses is compared with its value just before
        // the click.
        ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameObject& root = h.scene().createObject("Par");
        auto& stars = root.addComponent<starControl>();
        for (auto& star : stars.starObj) star = &h.scene().createObject("Star", &root.transform());
        stars.FeedBack = &h.scene().createObject("FeedBack", &root.transform());
        stars.FeedBack->setActive(false);
        stars.khung = &h.scene().createObject("khung", &root.transform());
        stars.Par = &root;
        h.steps(1);
        size_t opened = services->openedAddresses().size();
        stars.clickStar(index);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(stars.starObj[i]->activeSelf(), i <= index);
        // Indices count from 0, so index 3 is four stars: 0 to 2 lead to the feedback box, 3 and 4
        // to the store.
        bool rated = index > 2;
        EXPECT_EQ(services->openedAddresses().size(), opened + (rated ? 1 : 0));
        if (rated) EXPECT_EQ(services->openedAddresses().back(), "market://details?id=com.knockabout.test");
        // No step has run since the click, so a popup marked for removal is still there to be
        // asked.
        EXPECT_EQ(root.destroyPending(), rated);
        EXPECT_EQ(stars.FeedBack->activeSelf(), !rated);
    }
}

}  // namespace
}  // namespace ka

namespace ka {
namespace {

TEST_F(PublisherTest, TheRatingPopupOpensInEitherLayoutAndStaysForTheRun) {
    ASSERT_TRUE(h.engine().loadSceneNow("SplashPage"));
    h.steps(1);
    // Taken from the splash and compared again after the fight scene has loaded, which shows that
    // the opener outlives the change of scene.
    Ref<RateGameCallColtrol> opener = RateGameCallColtrol::Instance;
    ASSERT_TRUE(opener);
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.steps(1);
    ASSERT_EQ(RateGameCallColtrol::Instance.get(), opener.get());
    for (int layout : {1, 0}) {
        opener->CallRate(layout);
        h.steps(1);
        // A step runs after opening and another after closing, so the first popup is gone before
        // the second layout opens. If it stayed, two would be found and the size check would fail.
        std::vector<starControl*> popups = h.scene().findAll<starControl>();
        ASSERT_EQ(popups.size(), 1u) << layout;
        for (const auto& lit : popups.front()->starObj) EXPECT_FALSE(lit->activeSelf()) << "no star lit at first";
        popups.front()->ClosePopUp();
        h.steps(1);
    }
}

}  // namespace
}  // namespace ka
