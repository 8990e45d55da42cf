/*
 * Checks how a bout ends: by a body in a fall-out zone, by a fighter carried out of the playfield
 * or by an emptied bar. FallOutScene builds a minimal scene for the zone rules, while RealFight
 * and RealBout load the registered game scenes. A test moves a body or changes a bar, steps the
 * harness, then reads the counters on GameManager and the bouts in its MatchReport. Blue wins are
 * counted in GaucheVictory and red wins in DroiteVictory.
 */
#include "state/endgame.h"

#include <gtest/gtest.h>
#include <memory>
#include "Harness.h"
#include "content/GameLayers.h"
#include "content/GameManagerPrefab.h"
#include "content/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/services/SilentServices.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "state/GameBegin.h"
#include "state/GameManager.h"
#include "state/MatchReport.h"
#include "state/barre.h"

namespace ka {
namespace {

// Both heads are half transparent, so comparing the end message with the same colour at alpha 1
// shows that the message takes the hue but not the alpha.
constexpr Color kBlueHead{0.1f, 0.3f, 0.9f, 0.5f};
constexpr Color kRedHead{0.9f, 0.2f, 0.1f, 0.5f};
// The zone's box is 4 high and so spans y -22 to -18, well below the heads, which start at y 0.
// Only what a test drops there should touch it.
constexpr Vec2 kZoneAt{0, -20};

// A fight scene reduced to one fall-out zone, both heads, the rate prompt and the sticks.
class FallOutScene {
public:
    // The services and the scene builder must be in place before the load. The manager is fetched
    // after it, because building the scene is what creates it.
    FallOutScene() {
        h.engine().setServices(std::make_unique<SilentServices>());
        h.registry().add("GamePlay", 2, [this](Scene& s) { buildScene(s); });
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        state = GameManager::instance.get();
        h.steps(1);
    }

    void buildScene(Scene& s) {
        s.engine().physics().setLayers(gameLayerMatrix());
        GameManagerPrefab::build(s);
        blueHead = &head(s, "Tete", kBlueHead, {-3, 0});
        redHead = &head(s, "Tete (3)", kRedHead, {3, 0});
        GameObject& prompt = s.createObject("_rate");
        // Starts hidden as the tests expect, so an active prompt can only come from the end of a
        // bout.
        prompt.setActive(false);
        GameObject& zoneObject = s.createObject("FallOut Bas");
        zoneObject.setLayer(layer::kGround);
        zoneObject.transform().setPosition(kZoneAt);
        auto& box = zoneObject.addComponent<BoxCollider>();
        box.setSize({10, 4});
        // A trigger reports the contact without pushing the body out.
        box.setTrigger(true);
        zone = &zoneObject.addComponent<endgame>();
        zone->RateButton = &prompt;
        zone->RightJoy = &s.createObject("Right Joystick");
        zone->LeftJoy = &s.createObject("Left Joystick");
        zone->rbjoueur1 = blueHead;
        zone->rbjoueur2 = redHead;
        zone->RatePage = "market://details?id=";
    }

    static RigidBody& head(Scene& s, const char* name, Color colour, Vec2 at) {
        GameObject& o = s.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<SpriteRenderer>().color = colour;
        o.addComponent<CircleCollider>().setRadius(0.5f);
        return o.addComponent<RigidBody>();
    }

    // A body dropped into the zone; the zone sees it after the next step.
    GameObject& drop(const char* name, int onLayer, const char* parentName = nullptr) {
        Scene& s = h.scene();
        // The parent matters for ghosts, whose side is told by the owner's name: "Perso" for blue
        // and "Perso 2" for red.
        Transform* parent = parentName ? &s.createObject(parentName).transform() : nullptr;
        GameObject& o = s.createObject(name, parent);
        o.setLayer(onLayer);
        o.transform().setPosition(kZoneAt);
        o.addComponent<CircleCollider>().setRadius(0.3f);
        o.addComponent<RigidBody>();
        return o;
    }

    Color messageColour() const { return state->_endMessage->color; }
    bool messageShown() const { return state->_endMessage->gameObject().activeSelf(); }
    // A head counts as frozen only when both axes and the rotation are locked.
    static bool frozen(const RigidBody* b) { return b->freezeX() && b->freezeY() && b->freezeRotation(); }

    test::Harness h;
    GameManager* state = nullptr;
    endgame* zone = nullptr;
    RigidBody* blueHead = nullptr;
    RigidBody* redHead = nullptr;
};

// Drops one body per case into a new scene, since a finished bout would hide the effect of the
// next body. A body part or boot on its own side's layer gives the win to the other side. A ghost
// counts only when the zone has Bomb set and its parent is one of the two fighters. Teleport
// slices and weapon bodies end nothing, even on a layer that belongs to a side.
TEST(FallOutTest, LayerRulesDecideWhoWins) {
    static constexpr const char* kBoot = "Chaussure";
    enum class Winner { None, Blue, Red };
    struct Case {
        const char* what;
        const char* name;
        int onLayer;
        const char* parent;
        bool bomb;
        Winner winner;
    };
    const Case cases[] = {
        {"red body part", "Bras d", layer::kRedBody, nullptr, false, Winner::Blue},
        {"blue body part", "Bras", layer::kBlueBody, nullptr, false, Winner::Red},
        {"teleport slice on the blue layer", "Slice Teleportation", layer::kBlueBody, nullptr, true, Winner::None},
        {"teleport slice on the red layer", "Slice Teleportation", layer::kRedBody, nullptr, true, Winner::None},
        {"blue ghost, zone with Bomb", "Bras", layer::kGhost, "Perso", true, Winner::Red},
        {"red ghost, zone with Bomb", "Bras d", layer::kGhost, "Perso 2", true, Winner::Blue},
        {"blue ghost, zone without Bomb", "Bras", layer::kGhost, "Perso", false, Winner::None},
        {"ghost of nobody", "Debris", layer::kGhost, "Arena", true, Winner::None},
        {"blue weapon body", "Epee", layer::kBlueWeapon, nullptr, true, Winner::None},
        {"blue boot", kBoot, layer::kBlueWeapon2, nullptr, false, Winner::Red},
        {"red boot", kBoot, layer::kRedWeapon2, nullptr, false, Winner::Blue},
        // Both tests match a boot on any other layer: the contact ends the bout once, for the first.
        {"boot on a first weapon layer", kBoot, layer::kRedWeapon, nullptr, false, Winner::Blue},
    };
    // Replaces the boot test with a comparison of names, so a plain object can play the boot.
    // kBoot is static, which lets the lambda use it without a capture.
    endgame::carriesBoot = [](const GameObject& o) { return o.name == kBoot; };
    for (const Case& c : cases) {
        FallOutScene fresh;
        fresh.zone->Bomb = c.bomb;
        fresh.drop(c.name, c.onLayer, c.parent);
        fresh.h.steps(2);
        GameManager& s = *fresh.state;
        // The counters start at 0 in each new scene, so exactly one of them may reach 1, and
        // neither does when there is no winner.
        EXPECT_EQ(s.GaucheVictory, c.winner == Winner::Blue ? 1 : 0) << c.what;
        EXPECT_EQ(s.DroiteVictory, c.winner == Winner::Red ? 1 : 0) << c.what;
        EXPECT_EQ(s.nombreParty, c.winner == Winner::None ? 0 : 1) << c.what;
        EXPECT_EQ(fresh.zone->STOP, c.winner != Winner::None) << c.what;
        EXPECT_EQ(fresh.messageShown(), c.winner != Winner::None) << c.what;
        // Without a winner there is no head colour to compare and no end state to check.
        if (c.winner == Winner::None) continue;
        Color head = c.winner == Winner::Blue ? kBlueHead : kRedHead;
        EXPECT_EQ(fresh.messageColour(), head.withAlpha(1)) << c.what;
        // Both fighters are held, the winner as well as the loser.
        EXPECT_TRUE(FallOutScene::frozen(fresh.blueHead) && FallOutScene::frozen(fresh.redHead)) << c.what;
        // With its collider off, the zone can report no further body, which keeps one bout from
        // being counted twice.
        EXPECT_FALSE(fresh.zone->gameObject().getComponent<BoxCollider>()->enabled()) << c.what;
    }
    // The hook is static, so it is reset here to keep the name comparison out of later tests.
    endgame::carriesBoot = nullptr;
}

// Lets red fall first, so blue has won, and then empties a bar. Taken alone, the empty bar would
// give red a victory, so each counter must stay as the fall left it.
TEST(FallOutTest, KnockOutAfterAFallGivesNoSecondVictoryNorReward) {
    FallOutScene f;
    auto& h = f.h;
    GameManager* state = f.state;
    endgame* zone = f.zone;
    GameObject& barObject = h.scene().createObject("BarreGauche");
    auto& bar = barObject.addComponent<barre>();
    // Gives the new bar a step of its own before the fall, so it is already running when the bout
    // ends.
    h.steps(1);
    f.drop("Bras d", layer::kRedBody);
    h.steps(2);
    ASSERT_EQ(state->GaucheVictory, 1);
    // Read after the fall, so the later comparison shows only what the emptied bar might add.
    int rewardsShown = state->_countMoregame;
    // A hit that would empty the bar after the fall lowers nothing: the bout is over.
    bar.Hp = 0;
    h.steps(1);
    // The bar was full when the bout ended, so the value written above is put back to 1.
    EXPECT_EQ(bar.Hp, 1);
    EXPECT_FALSE(bar.STOP);
    EXPECT_EQ(bar.timeToReset, 1) << "the zone's countdown reloads, not the bar's";
    EXPECT_EQ(state->DroiteVictory, 0);
    EXPECT_EQ(state->GaucheVictory, 1);
    EXPECT_EQ(state->nombreParty, 1);
    EXPECT_EQ(state->_countMoregame, rewardsShown);
    EXPECT_EQ(f.messageColour(), kBlueHead.withAlpha(1));
    ASSERT_NE(state->gameObject().getComponent<MatchReport>(), nullptr);
    // The knock-out must not add a second entry beside the fall.
    EXPECT_EQ(state->gameObject().getComponent<MatchReport>()->bouts.size(), 1u);
}

// The count goes up before it is compared. With 9 bouts before, the fall makes 10 and no prompt
// shows; with 10 it makes 11 and the prompt appears. A start of 25 shows that the prompt is due at
// any later bout too, not just the eleventh, until hasRated is set.
TEST(FallOutTest, RatePromptComesWithTheEleventhBoutWhileNotRated) {
    struct Case {
        int boutsBefore;
        int hasRated;
        bool prompt;
    };
    for (Case c : {Case{9, 0, false}, Case{10, 0, true}, Case{10, 1, false}, Case{25, 0, true}}) {
        FallOutScene fresh;
        fresh.h.engine().settings().setInt("hasRated", c.hasRated);
        // Sets the counter directly instead of playing the earlier bouts.
        fresh.state->nombreParty = c.boutsBefore;
        fresh.drop("Bras", layer::kBlueBody);
        fresh.h.steps(2);
        EXPECT_EQ(fresh.zone->RateButton->activeSelf(), c.prompt) << c.boutsBefore << " rated " << c.hasRated;
        // The sticks and the prompt exclude each other: both sticks hide when it shows and both
        // stay when it does not.
        EXPECT_EQ(fresh.zone->RightJoy->activeSelf(), !c.prompt) << c.boutsBefore;
        EXPECT_EQ(fresh.zone->LeftJoy->activeSelf(), !c.prompt) << c.boutsBefore;
        EXPECT_EQ(fresh.state->nombreParty, c.boutsBefore + 1);
    }
}

// One human: the start-up removed the left set. The prompt hides the sticks; either answer
// brings back the right set alone, and only a yes opens the store page.
TEST(FallOutTest, RateAnswerIsStoredAndGivesBackTheSticksTheStartUpKept) {
    for (int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        FallOutScene f;
        // The cast holds because FallOutScene installed SilentServices, which records the
        // addresses it is asked to open.
        auto& services = static_cast<SilentServices&>(f.h.engine().services());
        endgame* zone = f.zone;
        // Plays the part of the start-up for a single human. It must come before the fall, since
        // the state of the sticks at that moment is what the answer has to bring back.
        zone->LeftJoy->setActive(false);
        f.state->nombreParty = 10;
        f.drop("Bras", layer::kBlueBody);
        f.h.steps(2);
        ASSERT_TRUE(zone->RateButton->activeSelf());
        ASSERT_FALSE(zone->RightJoy->activeSelf());
        zone->checkTouch(answer);
        // A no is stored in the same way as a yes, so neither answer leads to another prompt.
        EXPECT_EQ(f.h.engine().settings().getInt("hasRated", 0), 1);
        EXPECT_FALSE(zone->RateButton->activeSelf());
        EXPECT_TRUE(zone->RightJoy->activeSelf());
        EXPECT_FALSE(zone->LeftJoy->activeSelf()) << "the set the start-up removed stays removed";
        // Stays empty for a no, so the comparison also fails if that answer opens anything. For a
        // yes, the expected address is the zone's RatePage with the application's id appended.
        std::vector<std::string> opened;
        if (answer == 1) opened.push_back("market://details?id=com.knockabout.test");
        EXPECT_EQ(services.openedAddresses(), opened);
    }
}

// The game's real fight scene, two steps in.
struct RealFight {
    RealFight() {
        h.engine().setServices(std::make_unique<SilentServices>());
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        h.steps(2);
    }
    GameObject& red() { return *h.scene().find("Perso 2"); }
    // The "FallOut" object stands at the arena's middle, and the destinations in the tests are
    // offsets from it.
    Vec2 arenaMiddle() { return h.scene().find("FallOut")->transform().position().xy(); }

    test::Harness h;
};

// The real fight scene: a red fall ends the bout, and the scene reloads 198 steps later with the
// counters kept and shown.
TEST(BoutEndFlowTest, FallReloadsTheFightAfter198StepsKeepingTheCounters) {
    RealFight fight;
    test::Harness& h = fight.h;
    GameObject* zoneBelow = h.scene().find("FallOut Bas");
    ASSERT_NE(zoneBelow, nullptr);
    ASSERT_NE(zoneBelow->getComponent<endgame>(), nullptr);
    // This reference turns false once its object is destroyed, so it tells a reloaded scene from
    // the one still running.
    Ref<GameBegin> firstStartUp = h.scene().findComponent<GameBegin>();
    // Puts the fighter straight into the lower zone, which saves simulating a real fall.
    fight.red().transform().setPosition(zoneBelow->transform().position());
    GameManager& state = *GameManager::instance;
    int stepsToEnd = 0;
    // The contact takes a few steps to be seen. The limit of 50 makes a missed contact fail the
    // assertion below instead of looping forever.
    while (state.GaucheVictory == 0 && stepsToEnd < 50) {
        h.steps(1);
        ++stepsToEnd;
    }
    ASSERT_EQ(state.GaucheVictory, 1);
    EXPECT_EQ(state.DroiteVictory, 0);
    h.steps(197);
    EXPECT_TRUE(firstStartUp) << "still the same bout 197 steps after its end";
    // The reload is due at step 198, and the one step beyond it lets the new scene run before it
    // is searched.
    h.steps(2);
    EXPECT_FALSE(firstStartUp) << "reloaded";
    GameBegin* next = h.scene().findComponent<GameBegin>();
    ASSERT_NE(next, nullptr);
    // The state reference is still used after the reload, because the manager outlives the scene
    // and carries the counters over.
    EXPECT_EQ(state.GaucheVictory, 1);
    EXPECT_EQ(state.nombreParty, 1);
    // Looked up among inactive objects too, so a hidden score label is still found.
    GameObject* score = h.scene().findIncludingInactive("ScoreGauche");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getComponent<UiText>()->text, "1");
    const auto& bouts = state.gameObject().getComponent<MatchReport>()->bouts;
    ASSERT_EQ(bouts.size(), 1u);
    EXPECT_TRUE(bouts[0].blueWon);
    EXPECT_EQ(bouts[0].how, MatchReport::How::Fall);
}

// The real fight scene: a fighter carried in one step far past the playfield, to a side, below or
// high above it (a teleport does that), ends the bout as a fall, once.
TEST(BoutEndFlowTest, AFighterCarriedFarOutInOneStepEndsTheBoutOnce) {
    struct Destination {
        const char* name;
        Vec2 fromArena;  // world units from the arena's middle
    };
    // Each offset is reached in a single jump, so the fighter may pass the zones without ever
    // touching them. Above, the limit lies far out: 600 units is a fall, while the next test shows
    // that 150 is not.
    for (Destination to : {Destination{"far left", {-100, 30}}, Destination{"far right", {100, 30}},
                           Destination{"far below", {0, -80}}, Destination{"far above", {0, 600}}}) {
        SCOPED_TRACE(to.name);
        RealFight fight;
        test::Harness& h = fight.h;
        ASSERT_NE(h.scene().find("FallOut"), nullptr);
        fight.red().transform().setPosition(fight.arenaMiddle() + to.fromArena);
        GameManager& state = *GameManager::instance;
        for (int i = 0; i < 50 && state.GaucheVictory == 0; ++i) h.steps(1);
        // Leaves time for a second, wrong ending to show up. 100 steps stay short of the 198 after
        // which the scene reloads, so this is still the same bout.
        h.steps(100);
        EXPECT_EQ(state.GaucheVictory, 1);
        EXPECT_EQ(state.DroiteVictory, 0);
        EXPECT_EQ(state.nombreParty, 1);
        const auto& bouts = state.gameObject().getComponent<MatchReport>()->bouts;
        ASSERT_EQ(bouts.size(), 1u);
        EXPECT_EQ(bouts[0].how, MatchReport::How::Fall);
    }
}

// A fighter thrown high over the playfield, as a strong push does, falls back in: the bout goes on.
TEST(BoutEndFlowTest, AFighterThrownHighOverThePlayfieldIsNotOut) {
    RealFight fight;
    fight.red().transform().setPosition(fight.arenaMiddle() + Vec2{3, 150});
    // Long enough for a wrong ending to appear, as the tests above allow at most 50 steps for a
    // real one.
    fight.h.steps(60);
    GameManager& state = *GameManager::instance;
    EXPECT_EQ(state.GaucheVictory + state.DroiteVictory, 0);
    EXPECT_EQ(state.nombreParty, 0);
}

// The real fight scene, laid out for one or two humans, with a bout that red loses by a fall.
class RealBout {
public:
    // Loads the scene twice. The first load creates the manager, which is the only place to set
    // the layout flags, and the second builds the scene from them. The state pointer stays in use
    // across the second load because the manager survives it.
    RealBout(bool onePlayer, bool leftUser) {
        h.engine().setServices(std::make_unique<SilentServices>());
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        state = GameManager::instance.get();
        state->OnePlayer = onePlayer;
        state->LeftUser = leftUser;
        state->HealthBar = true;
        // Built again for this layout.
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        h.steps(2);
    }
    // Ends the bout with a blue victory. A failed assertion here only leaves this function, so the
    // calling test goes on with its own checks.
    void redFalls() {
        GameObject* zoneBelow = h.scene().find("FallOut Bas");
        h.scene().find("Perso 2")->transform().setPosition(zoneBelow->transform().position());
        for (int i = 0; i < 50 && state->GaucheVictory == 0; ++i) h.steps(1);
        ASSERT_EQ(state->GaucheVictory, 1);
    }
    barre& bar(const char* name) { return *h.scene().find(name)->getComponent<barre>(); }

    test::Harness h;
    GameManager* state = nullptr;
};

// Runs each layout with each answer through the real start-up, so the set of sticks it keeps is
// not assumed but read from the scene.
TEST(BoutEndFlowTest, AfterEitherRateAnswerTheSticksAreTheOnesTheStartUpKept) {
    struct Layout {
        const char* name;
        bool onePlayer, leftUser;
    };
    for (Layout layout : {Layout{"two humans", false, false}, Layout{"one, right hand", true, false},
                          Layout{"one, left hand", true, true}}) {
        for (int answer : {0, 1}) {
            SCOPED_TRACE(std::string(layout.name) + (answer == 1 ? ", yes" : ", no"));
            RealBout bout(layout.onePlayer, layout.leftUser);
            GameObject* left = bout.h.scene().findIncludingInactive("Left Joystick");
            GameObject* right = bout.h.scene().findIncludingInactive("Right Joystick");
            ASSERT_TRUE(left && right);
            // Recorded before the fall, because the prompt then hides both sticks and the kept set
            // can no longer be seen.
            bool leftKept = left->activeSelf(), rightKept = right->activeSelf();
            // The coming fall makes this the eleventh bout, the first one that brings up the
            // prompt.
            bout.state->nombreParty = 10;
            bout.redFalls();
            GameBegin& startUp = *bout.h.scene().findComponent<GameBegin>();
            ASSERT_TRUE(startUp._rate->activeSelf()) << "the prompt shows";
            EXPECT_FALSE(left->activeSelf() || right->activeSelf()) << "and the sticks hide under it";
            // The answer goes in through the start-up component, as a press on the prompt would,
            // rather than straight to the zone.
            startUp.OnClickRate(answer);
            EXPECT_EQ(left->activeSelf(), leftKept);
            EXPECT_EQ(right->activeSelf(), rightKept);
        }
    }
}

TEST(BoutEndFlowTest, OnceTheBoutIsOverHitsLowerNoBar) {
    RealBout bout(false, false);
    barre& blue = bout.bar("BarreGauche");
    barre& red = bout.bar("BarreDroite");
    // Below full on purpose: a bar wrongly reset to 1 would show up just as well as one that was
    // lowered.
    red.Hp = 0.6f;
    blue.Hp = 0;
    bout.h.steps(1);
    ASSERT_TRUE(endgame::endMessageShown(*bout.state)) << "the knock-out ends the bout";
    // The bodies keep touching: a hit lands on both sides every step.
    for (int i = 0; i < 30; ++i) {
        // Over 30 steps the hits add up to 1.5 for each bar, more than either holds, so a single
        // side let through would be noticed. Each step has to undo the hit written just before it.
        red.Hp -= 0.05f;
        blue.Hp -= 0.05f;
        bout.h.steps(1);
    }
    EXPECT_FLOAT_EQ(red.Hp, 0.6f) << "the winner's bar shows what it had";
    EXPECT_FLOAT_EQ(blue.Hp, 0);
    EXPECT_EQ(bout.state->GaucheVictory + bout.state->DroiteVictory, 1) << "one bout, one victory";
}

}  // namespace
}  // namespace ka
