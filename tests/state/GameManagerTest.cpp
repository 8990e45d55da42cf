/*
 * Checks the game state object through whole scene loads: what it takes from the settings at
 * start-up, how its two transition timers change scenes, what a reward step draws and stores, and
 * how a promoted game's cover reaches the popup. Tests put settings, services and promoted games
 * in place before they load a scene, since start-up reads them during the load. Random outcomes
 * are made repeatable by searching for a seed whose first draws fit the case.
 */
#include "state/GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include "Harness.h"
#include "content/GameManagerPrefab.h"
#include "content/MenuScene.h"
#include "platform/GameFieldRegistry.h"
#include "platform/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudio.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/SilentServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "content/PublisherPrefab.h"
#include "publisher/ConstantSdk.h"
#include "publisher/RecordingClient.h"
#include "state/GameManagerFields.h"

namespace ka {
namespace {

// A stand-in for the fight scene, light to build: it places its own game state, as the real one does.
void buildStandInScene(Scene& s) {
    s.createObject("Main Camera").addComponent<Camera>();
    s.createObject("SoundEffect").addComponent<AudioSource>();
    // Places a second game state when one has survived from the menu; the timer test relies on
    // this to see that the newcomer gives way.
    GameManagerPrefab::build(s);
    PublisherPrefab::build(s);
}

constexpr const char* kEndGameInterstitial = "AdsClassName.loadAndShowAds(end_game, act)";

class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() {
        // The engine takes ownership, so a plain pointer is kept for the tests to fill in pictures
        // and installed packages. It is valid only while the engine keeps these services.
        auto owned = std::make_unique<SilentServices>();
        services = owned.get();
        h.engine().setServices(std::move(owned));
        h.registry().add("Menu1", 1, buildMenuScene);
        h.registry().add("GamePlay", 2, buildStandInScene);
    }
    ~GameManagerTest() override {
        // The promoted list is static and outlives the fixture; left filled, it would make the
        // next test in the process start with a game to promote.
        ConstantSdk::listMoreApp.reset();
    }

    Settings& settings() { return h.engine().settings(); }
    // Loads the scene at once and hands back the state it created or kept. The reference stays
    // good over later scene loads because the object survives them.
    GameManager& start(const std::string& sceneName = "Menu1") {
        EXPECT_TRUE(h.engine().loadSceneNow(sceneName));
        return *GameManager::instance;
    }
    // Also false for a name the scene does not have, so a false result alone does not prove that
    // the object exists.
    bool shown(const char* name) {
        GameObject* o = h.scene().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    const std::vector<SilentAudio::Play>& plays() { return dynamic_cast<SilentAudio&>(h.engine().audio()).plays(); }

    test::Harness h;
    SilentServices* services = nullptr;
};

TEST_F(GameManagerTest, StartUpReadsTheSkinBitmaskAndGivesVeteransTheirSkins) {
    struct Case {
        std::optional<int> storedSkin;
        std::optional<float> highScore;
        int expected;
    };
    // A missing optional means the key is not written at all. With no stored skin and a score of
    // 9.0 the mask becomes kVeteranSkins in memory, while hasKey stays false and a read with
    // default 1 still gives 1.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 1},  // first run
        {1, 5.5f, GameManager::kVeteranSkins},
        {1, 5.0f, 1},  // a score of exactly 5 is not enough
        {std::nullopt, 9.0f, GameManager::kVeteranSkins},
        {3, 9.0f, 3},  // a player who already won a skin keeps the stored mask
    };
    for (const Case& c : cases) {
        test::Harness local;
        local.engine().setServices(std::make_unique<SilentServices>());
        local.registry().add("Menu1", 1, buildMenuScene);
        Settings& stored = local.engine().settings();
        if (c.storedSkin) stored.setInt("skin", *c.storedSkin);
        if (c.highScore) stored.setFloat("HighScore", *c.highScore);
        local.engine().loadSceneNow("Menu1");
        EXPECT_EQ(GameManager::instance->SkinNumber, c.expected);
        EXPECT_EQ(stored.hasKey("skin"), c.storedSkin.has_value()) << "the veteran mask stays in memory";
        EXPECT_EQ(stored.getInt("skin", 1), c.storedSkin.value_or(1));
    }
}

TEST_F(GameManagerTest, StartUpBindsTheOverlayHidesHomeAndSetsTheLayout) {
    GameManager& state = start();
    Camera* camera = h.scene().find("Main Camera")->getComponent<Camera>();
    EXPECT_EQ(state.CameNewScene.get(), camera);
    EXPECT_EQ(state.screen->camera(), camera);
    EXPECT_FALSE(shown("home"));
    EXPECT_TRUE(state.LeftUser);
    EXPECT_EQ(state.map, 21);
    EXPECT_TRUE(state.gameObject().survivesLoads());
    for (const char* hidden : {"_endMessage", "_bgBlack", "_moregame"}) EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(state._installSup3) << "nothing to promote: the popup never shows";
}

struct TimerCase {
    int GameManager::*timer;
    const char* from;
    const char* to;
    bool resetsMatch;
};

class GameManagerTimerTest : public GameManagerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(GameManagerTimerTest, ArmedTimerLoadsItsSceneOn39thStepAndTheStateSurvives) {
    const TimerCase& c = GetParam();
    GameManager& state = start(c.from);
    state.GaucheVictory = 2;
    state.DroiteVictory = 3;
    state.nombreParty = 5;
    state.weaponB = 7;
    // Arming is just writing the step count. After 38 steps no load is asked for; the 39th leaves
    // the timer at 1 and the load pending; the scene itself changes in the step after that.
    state.*c.timer = GameManager::kTransitionSteps;

    h.steps(38);
    EXPECT_FALSE(h.engine().loadPending());
    h.steps(1);
    EXPECT_TRUE(h.engine().loadPending());
    EXPECT_EQ(state.*c.timer, 1);
    h.steps(1);
    ASSERT_EQ(h.scene().name(), c.to);

    // Compares the address, not just values: the new scene brings its own game state, and the old
    // object must remain the only one.
    ASSERT_EQ(GameManager::instance.get(), &state) << "the scene's own copy removed itself";
    EXPECT_EQ(h.scene().findAll<GameManager>(true).size(), 1u);
    EXPECT_EQ(state.weaponB, 7);
    // Going to the fight starts a new match and clears the three counts; going home keeps 2, 3 and
    // 5.
    EXPECT_EQ(state.GaucheVictory, c.resetsMatch ? 0 : 2);
    EXPECT_EQ(state.DroiteVictory, c.resetsMatch ? 0 : 3);
    EXPECT_EQ(state.nombreParty, c.resetsMatch ? 0 : 5);
    Camera* camera = h.scene().find("Main Camera")->getComponent<Camera>();
    EXPECT_EQ(state.CameNewScene.get(), camera) << "the overlay follows the new scene's camera";
    EXPECT_EQ(state.screen->camera(), camera);

    h.steps(60);
    EXPECT_EQ(h.scene().name(), c.to) << "the timer rests at 1 and loads nothing more";
}

INSTANTIATE_TEST_SUITE_P(Timers, GameManagerTimerTest,
                         ::testing::Values(TimerCase{&GameManager::TransitionTimerFight, "Menu1", "GamePlay", true},
                                           TimerCase{&GameManager::TransitionTimerHome, "GamePlay", "Menu1", false}),
                         [](const auto& info) { return std::string(info.param.from) + "To" + info.param.to; });

TEST_F(GameManagerTest, ConsentPanelForEuropeanLanguagesAndPrivacyButtonOnceAnswered) {
    struct Case {
        const char* language;
        int eu;
        bool panel;
        bool privacyButton;
    };
    // For es the panel shows while Eu is 0; once Eu is 1 the privacy button takes its place. The
    // button also comes for en at 1, although en gets no panel at 0.
    const Case cases[] = {
        {"es", 0, true, false},
        {"es", 1, false, true},
        {"cs", 0, true, false},
        {"en", 0, false, false},
        {"en", 1, false, true},
        {"ja", 2, false, false},  // answered, but only 1 shows the privacy button
    };
    for (const Case& c : cases) {
        test::Harness local;
        auto owned = std::make_unique<SilentServices>();
        owned->language = c.language;
        local.engine().setServices(std::move(owned));
        local.registry().add("Menu1", 1, buildMenuScene);
        local.engine().settings().setInt("Eu", c.eu);
        local.engine().loadSceneNow("Menu1");
        local.steps(1);
        SCOPED_TRACE(std::string(c.language) + " Eu " + std::to_string(c.eu));
        EXPECT_EQ(local.scene().findIncludingInactive("Gdp")->activeSelf(), c.panel);
        EXPECT_EQ(local.scene().findIncludingInactive("PrivacyButton")->activeSelf(), c.privacyButton);
        EXPECT_EQ(GameManager::instance->PrivacyButton.get() != nullptr, c.privacyButton);
    }
}

TEST_F(GameManagerTest, PrivacyButtonWaitsWhileTheFightIsLoading) {
    settings().setInt("Eu", 1);
    GameManager& state = start();
    state.TransitionTimerFight = GameManager::kTransitionSteps;
    // 30 steps stay short of the 39th, where the load would fall due and replace the scene under
    // test.
    h.steps(30);
    EXPECT_FALSE(shown("PrivacyButton"));
    state.TransitionTimerFight = 0;
    h.steps(1);
    EXPECT_TRUE(shown("PrivacyButton"));
}

// A seed whose draws, in the order the reward step makes them, satisfy the predicate.
std::uint64_t seedWhere(const std::function<bool(Random&)>& drawsMatch) {
    // Tries seeds from 1 upward without a limit, so a predicate that no seed can meet would hang
    // the test. The predicate must draw with the reward step's ranges and order; only draws at the
    // end may be left out.
    for (std::uint64_t seed = 1;; ++seed) {
        Random r(seed);
        if (drawsMatch(r)) return seed;
    }
}

// The reward step's first three draws: the interstitial shows at 74 or less, the coin grants a
// skin at 1, and skinBit picks which of bits 1 to 26 to set.
struct RewardDraws {
    int interstitial;
    int coin;
    int skinBit;
};
// Replays the seed on a separate generator, so the test knows the drawn bit without moving the
// engine's own generator on.
RewardDraws drawsOf(std::uint64_t seed) {
    Random r(seed);
    RewardDraws d{};
    d.interstitial = r.range(0, 99);
    d.coin = r.range(0, 1);
    d.skinBit = r.range(1, 26);
    return d;
}

TEST_F(GameManagerTest, RewardStepUnlocksANewSkinStoresItAndPlaysTheJingleOnce) {
    GameManager& state = start();
    auto calls = test::recordPublisherCalls(h.engine());
    std::uint64_t seed = seedWhere([](Random& r) { return r.range(0, 99) <= 74 && r.range(0, 1) == 1; });
    RewardDraws draws = drawsOf(seed);
    // Reseeded right before the reward and after the scene load, so no draw made during the load
    // can shift the sequence.
    h.engine().random().reseed(seed);

    state.AddSkinRandom();

    EXPECT_TRUE(shown("_bgBlack"));
    EXPECT_EQ(test::countOf(*calls, kEndGameInterstitial), 1);
    // Bit 0 is the skin owned from the start. A drawn bit of 4 would give 1 | 16 = 17, and the
    // result has to be both in the settings and in memory.
    int expected = 1 | (1 << draws.skinBit);
    EXPECT_EQ(settings().getInt("skin", 1), expected);
    EXPECT_EQ(state.SkinNumber, expected);
    auto* effects = h.scene().find("SoundEffect")->getComponent<AudioSource>();
    EXPECT_EQ(state.source.get(), effects);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].clip, state.successSound->name());
}

TEST_F(GameManagerTest, RewardStepWithoutANewSkinStoresNothingAndStaysQuiet) {
    struct Case {
        const char* what;
        std::function<bool(Random&)> draws;
        int skins;
    };
    // Bits 0 to 26 set, 134217727, so whichever bit is drawn is already owned and the predicate
    // need not fix the third draw.
    constexpr int kEverySkin = (1 << 27) - 1;
    const Case cases[] = {
        {"the coin says no", [](Random& r) { return r.range(0, 99) > 74 && r.range(0, 1) == 0; }, 1},
        {"the drawn skin is owned", [](Random& r) { return r.range(0, 99) > 74 && r.range(0, 1) == 1; }, kEverySkin},
    };
    GameManager& state = start();
    auto calls = test::recordPublisherCalls(h.engine());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.SkinNumber = c.skins;
        h.engine().random().reseed(seedWhere(c.draws));
        state.AddSkinRandom();
        EXPECT_FALSE(settings().hasKey("skin"));
        EXPECT_EQ(state.SkinNumber, c.skins);
        EXPECT_TRUE(plays().empty());
    }
    EXPECT_EQ(test::countOf(*calls, kEndGameInterstitial), 0) << "both seeds drew above 74";
}

TEST_F(GameManagerTest, MoreGamesPopupShowsOnEveryOtherRewardUpToTheEleventh) {
    struct Case {
        bool installed;
        int runsBefore;  // "CountMoregame" stored by earlier runs; the ad manager counts this one
        std::vector<bool> shownPerReward;
    };
    // Start-up adds this run to the stored count and stops at 4: 0 becomes 1 and 2 becomes 3,
    // which still show the popup, while 3 becomes 4 and shows nothing. In the first row rewards 1,
    // 3, 5, 7, 9 and 11 show it; 12 and 13 do not.
    const Case cases[] = {
        {false, 0, {true, false, true, false, true, false, true, false, true, false, true, false, false}},
        {false, 2, {true, false, true}},
        {false, 3, {false, false, false}},
        {false, 4, {false, false, false}},
        {true, 0, {false, false, false}},
    };
    for (const Case& c : cases) {
        test::Harness local;
        local.engine().setServices(std::make_unique<SilentServices>());
        local.registry().add("Menu1", 1, buildMenuScene);
        local.engine().settings().setInt("CountMoregame", c.runsBefore);
        local.engine().loadSceneNow("Menu1");
        EXPECT_EQ(local.engine().settings().getInt("CountMoregame", 0), std::min(c.runsBefore + 1, 4));
        GameManager& state = *GameManager::instance;
        // Set after the load, because start-up with nothing to promote has already made it true,
        // and then the popup would not appear.
        state._installSup3 = c.installed;
        std::vector<bool> seen;
        for (size_t i = 0; i < c.shownPerReward.size(); ++i) {
            // Nothing else closes the popup between rewards, so a false after a true means the
            // next reward itself hid it.
            state.AddSkinRandom();
            seen.push_back(state._moregame->activeSelf());
        }
        EXPECT_EQ(seen, c.shownPerReward) << "installed " << c.installed << ", runs before " << c.runsBefore;
        state.OffPopup();
        EXPECT_FALSE(state._moregame->activeSelf());
    }
}

// Adds one game to the static list, creating the list on first use. Call it before start(), whose
// load already asks for the cover.
void promote(std::string package, std::string cover) {
    MoreAppObject game;
    game.package_name = std::move(package);
    game.cover = std::move(cover);
    if (!ConstantSdk::listMoreApp) ConstantSdk::listMoreApp.emplace();
    ConstantSdk::listMoreApp->push_back(game);
}

TEST_F(GameManagerTest, CoverOfThePromotedGameIsDownloadedIntoThePopup) {
    // The slashes are escaped as in raw JSON text; the address that is fetched must be free of the
    // backslashes.
    promote("com.other.game", "https:\\/\\/cdn.example\\/cover.png");
    services->pictures["https://cdn.example/cover.png"] = Picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    GameManager& state = start();

    EXPECT_FALSE(state._installSup3);
    EXPECT_EQ(services->fetchedAddresses(), (std::vector<std::string>{"https://cdn.example/cover.png"}));
    // Downloads finish only when finishFetches is called, the state notices it in a later frame,
    // and the popup's first draw then makes the bitmap. Each stage is checked before the next is
    // allowed to happen.
    h.frame();
    EXPECT_EQ(state._moregameImg->bitmap, nullptr) << "waits for the download";
    EXPECT_FALSE(Log::contains("Lay dc data anh"));

    services->finishFetches();
    h.frame();
    EXPECT_EQ(Log::countOf("Lay dc data anh"), 1u);
    EXPECT_EQ(state._moregameImg->bitmap, nullptr) << "nothing is made for a popup not drawn yet";

    state._moregame->setActive(true);
    OffscreenTarget target(1280, 720);
    ASSERT_TRUE(target.ready());
    target.render(h.scene());
    ASSERT_NE(state._moregameImg->bitmap, nullptr) << "made at the popup's first draw";
    EXPECT_EQ(state._moregameImg->bitmap->width(), 2);
    EXPECT_EQ(state._moregameImg->bitmap->height(), 1);
    EXPECT_EQ(state._moregameImg->color, (Color{1, 1, 1, 1}));
}

TEST_F(GameManagerTest, InstalledPromotedGameOrAFailedDownloadLeavesThePopupAsItWas) {
    promote("com.other.game", "https://cdn.example/missing.png");
    services->installedPackages.insert("com.other.game");
    GameManager& state = start();
    EXPECT_TRUE(state._installSup3);
    services->finishFetches();
    h.frame();
    Color placeholder = state._moregameImg->color;
    state._moregame->setActive(true);
    OffscreenTarget target(1280, 720);
    ASSERT_TRUE(target.ready());
    target.render(h.scene());
    EXPECT_EQ(state._moregameImg->bitmap, nullptr);
    EXPECT_EQ(state._moregameImg->color, placeholder);
    // No picture was registered for this address, so the download failed, yet the line is logged
    // all the same: it marks the end of the fetch, not a usable picture.
    EXPECT_TRUE(Log::contains("Lay dc data anh"));
}

TEST_F(GameManagerTest, SetValuesWinOverTheStartUpValues) {
    GameFieldRegistry fields;
    GameManagerFields::registerAll(fields);
    for (auto [name, value] : {std::pair{"LeftUser", "false"}, {"OnePlayer", "true"}, {"map", "5"}, {"AiLevel", "3"},
                               {"Volume", "0.25"}, {"SkinNumber", "7"}}) {
        // No scene is loaded yet, so the values are held until start-up, where they replace
        // defaults such as map 21 and LeftUser true. An empty answer means success.
        ASSERT_EQ(fields.set(h.engine(), name, value), "") << name;
    }
    EXPECT_NE(fields.check("Survival", "maybe"), "");
    EXPECT_NE(fields.check("player2Te", "x"), "") << "only plain fields can be set";

    GameManager& state = start();
    EXPECT_FALSE(state.LeftUser);
    EXPECT_TRUE(state.OnePlayer);
    EXPECT_EQ(state.map, 5);
    EXPECT_EQ(state.AiLevel, 3);
    EXPECT_FLOAT_EQ(state.Volume, 0.25f);
    EXPECT_EQ(state.SkinNumber, 7);

    ASSERT_EQ(fields.set(h.engine(), "map", "9"), "");
    EXPECT_EQ(state.map, 9) << "once the game state runs, values go straight to it";
}

// Counts that play adds to take only what leaves room to count on: a count set at the integer's
// end would overflow at the next win.
TEST(GameManagerFieldsTest, CountsAreRangeChecked) {
    GameFieldRegistry fields;
    GameManagerFields::registerAll(fields);
    for (const char* count : {"GaucheVictory", "DroiteVictory", "nombreParty", "_countMoregame"}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(fields.check(count, "0"), "");
        // 1000000000 is the highest count accepted and 1000000001 the first refused; from there to
        // the integer's end at 2147483647 more than a billion further wins would fit.
        EXPECT_EQ(fields.check(count, "1000000000"), "");
        EXPECT_EQ(fields.check(count, "2147483647"),
                  std::string("field ") + count + ": '2147483647' is not in 0..1000000000");
        EXPECT_NE(fields.check(count, "1000000001"), "");
        EXPECT_NE(fields.check(count, "-1"), "");
    }
    EXPECT_EQ(fields.check("map", "-3"), "") << "fields that are no counts keep their whole range";
}

}  // namespace
}  // namespace ka
