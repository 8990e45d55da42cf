#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include "arena/CreatureHunt.h"
#include "arena/CreatureSpawner.h"
#include "arena/SurvivorMapGeneration.h"
#include "content/GameScenes.h"
#include "fighter/Ai_HP.h"
#include "fighter/HitRig.h"
#include "fighter/PlayerDirection.h"
#include "fighter/skinad.h"
#include "platform/physics/PointEffector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/Log.h"
#include "platform/ReportSections.h"
#include "platform/Settings.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"
#include "publisher/RecordingClient.h"
#include "publisher/RewardedScript.h"
#include "state/GameManager.h"
#include "state/GameOverClick.h"
#include "state/SurvivalRecord.h"
#include "state/barre.h"
#include "state/endgame.h"
#include "content/RagdollCreature.h"
#include "content/SurvivalCreature.h"
#include "platform/render/Camera.h"
#include "Harness.h"

namespace ka {
namespace {

// One-player survival in the real fight scene: the scene is loaded a second time so that it is
// built for the survival the first load's state asks for, as the menu's "Go" does.
class SurvivalGame {
public:
    explicit SurvivalGame(bool twoPlayers = false) {
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager::instance->Survival = true;
        GameManager::instance->OnePlayer = !twoPlayers;
        GameManager::instance->TwoPlayerSurvival = twoPlayers;
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        h.steps(2);
        for (barre* b : h.scene().findAll<barre>()) {
            if (!b->SurvivalModeOff && !bar) bar = b;
        }
        std::vector<CreatureSpawner*> pools = h.scene().findAll<CreatureSpawner>();
        spawner = pools.at(0);
        walkers = pools.at(1);
        record = h.scene().findComponent<SurvivalRecord>();
    }
    // Steps until the walkers' pool has brought out its first rag doll.
    GameObject& firstWalker() {
        GameObject& doll = *walkers->creatures.at(0);
        for (int i = 0; i < 1000 && !doll.activeSelf(); ++i) h.steps(1);
        EXPECT_TRUE(doll.activeSelf());
        h.steps(1);
        return doll;
    }
    PlayerDirection& walkOf(GameObject& doll) { return *doll.getComponentInChildren<PlayerDirection>(true); }
    RigidBody& torsoOf(GameObject& doll) { return *doll.findChild("Corps Ai")->getComponent<RigidBody>(); }
    // A blade flung at the doll's torso from beside it, through the real physics.
    void strike(GameObject& doll, float speed) {
        Vec2 at = torsoOf(doll).position();
        RigidBody* blade = nullptr;
        h.build([&](Scene& s) { blade = &test::floatingPart(s, "Lame", "arme", 9, at + Vec2{-1.5f, 0}); });
        blade->setVelocity({speed, 0});
        h.steps(6);
        blade->gameObject().destroy();
        h.steps(1);
    }
    std::string text(const Ref<GameObject>& o) { return o->getComponent<UiText>()->text; }
    bool shown(const char* name) {
        GameObject* o = h.scene().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    // A click of the mouse on the middle of an object of the screen, through the engine's input.
    void press(const char* name) {
        GameObject* o = h.scene().find(name);
        ASSERT_NE(o, nullptr) << name << " is not shown";
        Vec2 at = o->getComponent<RectTransform>()->canvasRect().center();
        h.engine().input().injectMouseButton(true, at);
        h.frame();
        h.engine().input().injectMouseButton(false, at);
        h.frame();
    }
    nlohmann::json report() {
        ReportSections sections;
        SurvivalRecord::registerReport(sections);
        return sections.all().front().write(h.engine());
    }

    test::Harness h;
    barre* bar = nullptr;
    CreatureSpawner* spawner = nullptr;
    CreatureSpawner* walkers = nullptr;
    SurvivalRecord* record = nullptr;
};

TEST(SurvivalTest, CreaturesComeHuntTheTouchedPlayerAndComeBackFaster) {
    SurvivalGame g;
    ASSERT_NE(g.bar, nullptr);
    ASSERT_NE(g.spawner, nullptr);
    EXPECT_FALSE(g.h.scene().find("Perso 2")) << "the red fighter sits survival out";
    GameObject& first = *g.spawner->creatures.at(0);
    g.h.steps(160);
    ASSERT_TRUE(first.activeSelf()) << "the first creature came after three seconds";
    auto& life = *first.getComponent<Ai_HP>();
    EXPECT_EQ(life.JoueurVIe.get(), g.bar);
    float speed = life.MouvementAi->speed;
    EXPECT_FLOAT_EQ(speed, SurvivalCreature::kStartSpeed + Ai_HP::kSpeedPerReuse) << "its first outing";

    // Put it on the player's head: the player is hurt, the creature dies and is gone soon after.
    GameObject& head = *g.h.scene().find("Tete");
    first.transform().setPosition(head.transform().position().xy());
    g.h.steps(3);
    EXPECT_NEAR(g.bar->Hp, 1 - Ai_HP::kTouchDamage, 1e-5f);
    EXPECT_TRUE(life.HasTouch);
    g.h.steps(100);
    EXPECT_FALSE(first.activeSelf());

    // The spawner brings it back, faster.
    for (int i = 0; i < 3000 && !first.activeSelf(); ++i) g.h.steps(1);
    ASSERT_TRUE(first.activeSelf());
    EXPECT_FLOAT_EQ(life.MouvementAi->speed, speed + Ai_HP::kSpeedPerReuse);
}

TEST(SurvivalTest, AWeaponKnocksACreatureOutAndScores) {
    SurvivalGame g;
    g.h.steps(160);
    GameObject& creature = *g.spawner->creatures.at(0);
    RigidBody* blade = nullptr;
    // Built far from the arena so that the blade meets nothing by itself; the hit is handed to
    // contactBegin below.
    g.h.build([&](Scene& s) { blade = &test::floatingPart(s, "Lame", "arme", 9, {500, 500}); });
    creature.getComponent<Ai_HP>()->contactBegin(test::touching(*blade, {{0, 0}}));
    g.h.steps(1);
    // TimeRecord carries the score, not seconds: 163 steps have run by now and it still holds just
    // the 1 from the knock-out.
    EXPECT_FLOAT_EQ(g.bar->TimeRecord, 1);
    EXPECT_EQ(g.record->creaturesKnockedOut, 1);
    EXPECT_EQ(g.report()["score"], 1);
}

TEST(SurvivalTest, GameOverStoresTheBestScoreShowsTheViewAndARevivalPlaysOn) {
    SurvivalGame g;
    auto* generator = g.h.scene().findComponent<SurvivorMapGeneration>();
    ASSERT_NE(generator, nullptr);
    ASSERT_EQ(g.bar->survivalSystem.get(), generator);
    GameOverClick& view = *GameOverClick::instance;
    EXPECT_EQ(g.text(g.bar->highScore), "Best Score : 0");
    g.bar->TimeRecord = 12.6f;
    g.h.steps(10);
    EXPECT_EQ(g.text(g.bar->score), "13");
    EXPECT_EQ(g.text(g.bar->highScore), "Best Score : 12.6") << "beaten during the run";
    g.h.steps(150);
    RigidBody& creature = *g.spawner->creatures.at(0)->getComponent<RigidBody>();
    g.bar->Hp = 0;
    g.h.steps(1);
    EXPECT_TRUE(creature.freezeX() && creature.freezeY() && creature.freezeRotation()) << "creatures stop too";
    EXPECT_TRUE(view.survivalView->activeSelf());
    EXPECT_EQ(g.text(view.textScore), "Score : 12.6");
    EXPECT_EQ(g.text(view.textHighScore), "Best Score : 12.6");
    EXPECT_TRUE(view.btVideo->activeSelf());
    EXPECT_EQ(generator->NumberReset, 0);
    Settings reread(g.h.engine().settings().file());
    EXPECT_FLOAT_EQ(reread.getFloat("HighScore", 0), 12.6f) << "kept on disk";

    // The rewarded video's finish revives the player where the game stopped (once the panels
    // the game over brought up have gone).
    g.bar->RewardDisplay = true;
    g.h.engine().runPhysicsSteps(2);
    EXPECT_FLOAT_EQ(g.bar->Hp, 1);
    EXPECT_FALSE(view.survivalView->activeSelf());
    EXPECT_FALSE(creature.freezeX() || creature.freezeY() || creature.freezeRotation());
    nlohmann::json figures = g.report();
    EXPECT_EQ(figures["revivals"], 1);
    EXPECT_NEAR(figures["time_survived"].get<double>(), 164 * 0.02, 1e-9) << "every step with health";
    EXPECT_FLOAT_EQ(figures["best_score"].get<float>(), 12.6f);

    // Out of revivals the second game over leaves the video button as it was.
    view.btVideo->setActive(false);
    g.bar->Hp = 0;
    g.h.steps(1);
    EXPECT_FALSE(view.btVideo->activeSelf());
}

}  // namespace
}  // namespace ka

namespace ka {
namespace {

struct GameOverCase {
    const char* what;
    int launchesBefore;  // "CountMoregame" stored by earlier runs
    bool secondGameOver;
    bool popupShown;
};

// The game over answers whatever lies over the fight: on a first launch the more-games popup
// comes with it and is closed first; from the fourth launch on only the dark backdrop comes; at
// the second game over of a run, after a revival, the popup stays away too.
TEST(SurvivalTest, GameOverAnswersReplayAndReviveInEverySituation) {
    const GameOverCase cases[] = {
        {"first launch, the popup shows", 0, false, true},
        {"fourth launch", 4, false, false},
        {"second game over of a run", 0, true, false},
    };
    for (const GameOverCase& c : cases) {
        SCOPED_TRACE(c.what);
        SurvivalGame g;
        auto calls = test::recordPublisherCalls(g.h.engine());
        g.h.engine().settings().setInt("CountMoregame", c.launchesBefore);
        GameManager::instance->_installSup3 = false;  // a promoted game the player does not have
        g.h.steps(50);
        g.bar->Hp = 0;
        g.h.steps(1);
        if (c.secondGameOver) {
            ASSERT_TRUE(g.shown("_moregame"));
            g.press("Close");
            g.press("Watch Video");
            ASSERT_EQ(test::countOf(*calls, "RewardedActivityClassName.showRewarded(act)"), 1) << "Revive answers";
            RewardedScript::instance->HandleVideoFinish();
            g.h.steps(2);
            ASSERT_FLOAT_EQ(g.bar->Hp, 1);
            ASSERT_FALSE(g.shown("_bgBlack"));
            g.h.steps(50);
            g.bar->Hp = 0;
            g.h.steps(1);
        }
        ASSERT_TRUE(g.shown("GameOver"));
        EXPECT_TRUE(g.shown("_bgBlack"));
        EXPECT_EQ(g.shown("_moregame"), c.popupShown);
        if (c.popupShown) g.press("Close");
        size_t loads = Log::countOf("Scene GamePlay loaded");
        g.press("Replay Survival");
        g.h.frame();
        EXPECT_EQ(Log::countOf("Scene GamePlay loaded"), loads + 1) << "Replay answers";
    }
}

// Two players: each has a bar; the first to fall ends the game for both, once, with the pair's
// score.
TEST(SurvivalTest, TwoPlayersHaveABarEachAndOneGameOverForThePair) {
    SurvivalGame g(true);
    barre* partner = g.bar->AutreJoueurVie.get();
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->AutreJoueurVie.get(), g.bar);
    EXPECT_FALSE(partner->SurvivalModeOff);
    EXPECT_TRUE(partner->gameObject().activeInHierarchy());
    auto* generator = g.h.scene().findComponent<SurvivorMapGeneration>();
    generator->NumberReset = 2;
    g.bar->TimeRecord = 3;
    partner->TimeRecord = 2;
    partner->Hp = 0;
    g.h.steps(1);
    GameOverClick& view = *GameOverClick::instance;
    EXPECT_EQ(g.text(view.textScore), "Score : 5");
    EXPECT_EQ(generator->NumberReset, 1) << "one revival spent";
    g.bar->Hp = 0;
    g.h.steps(1);
    EXPECT_EQ(generator->NumberReset, 1) << "the game is over already";
    EXPECT_FLOAT_EQ(g.h.engine().settings().getFloat("HighScore", 0), 5);
}

}  // namespace
}  // namespace ka

namespace ka {
namespace {

// The rag-doll creatures are the fighter itself, black, on the red layers, walked by the
// creature decision table at the player, and they come in along the ground beside the view.
TEST(SurvivalTest, RagDollCreaturesAreBlackComputerFightersThatWalkInBesideTheView) {
    SurvivalGame g;
    ASSERT_NE(g.walkers, nullptr);
    EXPECT_EQ(g.walkers->allowedActive(), 2) << "two at first";
    GameObject& doll = g.firstWalker();
    PlayerDirection& walk = g.walkOf(doll);
    EXPECT_FALSE(walk.IsHuman);
    EXPECT_TRUE(walk.AiMaster);
    EXPECT_TRUE(walk.AI);
    EXPECT_EQ(walk.target.get(), g.h.scene().find("Corps")) << "one player: the player's torso";
    EXPECT_FLOAT_EQ(walk.speed, RagdollCreature::kStartSpeed);
    std::vector<skinad*> parts = doll.getComponentsInChildren<skinad>();
    EXPECT_EQ(parts.size(), 11u);
    for (skinad* part : parts) {
        SCOPED_TRACE(part->gameObject().name);
        EXPECT_TRUE(part->AiPart);
        EXPECT_EQ(part->gameObject().layer(), 11);
        EXPECT_EQ(part->JoueurVIe.get(), g.bar);
        EXPECT_EQ(part->gameObject().getComponent<SpriteRenderer>()->color, (Color{0, 0, 0, 1}));
    }
    Camera* camera = Camera::main(g.h.scene());
    float fromView = std::abs(g.torsoOf(doll).position().x - camera->transform().position().x);
    EXPECT_GT(fromView, camera->size * camera->aspect()) << "beside the view";
    EXPECT_FALSE(g.h.scene().find("Corps d")) << "nothing named like the red fighter";

    // It walks up to the player.
    RigidBody& head = *g.h.scene().find("Tete")->getComponent<RigidBody>();
    float before = std::abs(g.torsoOf(doll).position().x - head.position().x);
    g.h.steps(150);
    EXPECT_LT(std::abs(g.torsoOf(doll).position().x - head.position().x), before - 5);
}

// A hard blow knocks a rag doll limp and scores 1 + its bonus; a soft one does not. 100 steps
// later it is gone, and it comes back whole and faster; a higher score lets more out at once.
TEST(SurvivalTest, AHardBlowKnocksARagDollOutItIsRemovedAndComesBackFaster) {
    SurvivalGame g;
    GameObject& doll = g.firstWalker();
    PlayerDirection& walk = g.walkOf(doll);
    g.strike(doll, 4);
    EXPECT_TRUE(walk.enabled()) << "a soft blow";
    EXPECT_FLOAT_EQ(g.bar->TimeRecord, 0);
    g.strike(doll, 40);
    EXPECT_FALSE(walk.enabled()) << "limp";
    EXPECT_FLOAT_EQ(g.bar->TimeRecord, 1 + RagdollCreature::kBonusScore);
    EXPECT_EQ(g.report()["creatures_knocked_out_by_kind"]["ragdoll"], 1);
    EXPECT_EQ(g.report()["creatures_knocked_out_by_kind"]["winged"], 0);
    for (int i = 0; i < 100 && doll.activeSelf(); ++i) g.h.steps(1);
    EXPECT_FALSE(doll.activeSelf()) << "removed within 100 steps of the knock-out";
    EXPECT_TRUE(walk.enabled()) << "put back together for reuse";

    for (int i = 0; i < 1000 && !doll.activeSelf(); ++i) g.h.steps(1);
    ASSERT_TRUE(doll.activeSelf());
    EXPECT_FLOAT_EQ(walk.speed, RagdollCreature::kStartSpeed + RagdollCreature::kSpeedPerReuse);
    EXPECT_NEAR(g.torsoOf(doll).transform().localPosition().y,
                g.walkers->creatures.at(1)->findChild("Corps Ai")->transform().localPosition().y, 0.5f)
        << "standing again";
    g.bar->TimeRecord = 8;
    EXPECT_EQ(g.walkers->allowedActive(), 4);
}

// A living rag doll bites the fighter it touches; one bite in four throws the fighter back.
TEST(SurvivalTest, ARagDollBitesAndNowAndThenKnocksThePlayerBack) {
    SurvivalGame g;
    GameObject& doll = g.firstWalker();
    GameObject* blast = g.h.scene().findIncludingInactive("explosion (2)");
    ASSERT_NE(blast, nullptr);
    auto* field = g.h.scene().findIncludingInactive("RedKnockback2")->getComponent<PointEffector>();
    skinad& tooth = *doll.findChild("Tete Ai")->getComponent<skinad>();
    RigidBody& shin = *g.h.scene().find("Perso")->findChild("Pied")->getComponent<RigidBody>();
    float hp = g.bar->Hp;
    int bites = 0;
    for (; bites < 40 && !blast->activeSelf(); ++bites) {
        tooth.contactBegin(test::touching(shin, {shin.position()}));
        if (!blast->activeSelf()) EXPECT_NE(tooth.randomFrappe, 2);
    }
    ASSERT_TRUE(blast->activeSelf());
    EXPECT_EQ(tooth.randomFrappe, 2);
    EXPECT_NEAR(g.bar->Hp, hp - skinad::kBite * static_cast<float>(bites), 1e-4f);
    EXPECT_TRUE(field->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(field->forceMagnitude, 1000);
    EXPECT_EQ(blast->transform().position().xy(), shin.position());
    g.h.steps(20);
    EXPECT_FALSE(blast->activeSelf()) << "a short effect";
}

// A rag doll that falls out of the arena leaves the game; the game goes on.
TEST(SurvivalTest, ARagDollThatFallsOutIsRemovedAndTheGameGoesOn) {
    SurvivalGame g;
    GameObject& doll = g.firstWalker();
    GameObject& zone = *g.h.scene().find("FallOut Bas");
    doll.transform().setPosition(zone.transform().position().xy() + Vec2{0, 2});
    for (int i = 0; i < 100 && doll.activeSelf(); ++i) g.h.steps(1);
    EXPECT_FALSE(doll.activeSelf());
    EXPECT_FALSE(endgame::endMessageShown(*GameManager::instance)) << "no bout ends";
    EXPECT_FLOAT_EQ(g.bar->TimeRecord, 0);
}

// A computer blue hunts the nearest live creature of either kind.
TEST(SurvivalTest, AComputerBlueHuntsTheNearestLiveCreature) {
    test::Harness h;
    registerGameScenes(h.registry());
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    GameManager& state = *GameManager::instance;
    state.Survival = true;
    state.OnePlayer = true;
    state.ComputerB = true;
    state.AiLevelB = 9;
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.steps(40);  // the fighters are let go
    auto& hunt = *h.scene().findComponent<CreatureHunt>();
    PlayerDirection& blue = *h.scene().find("Perso")->getComponentInChildren<PlayerDirection>();
    ASSERT_TRUE(blue.AI);
    ASSERT_EQ(hunt.hunters.size(), 1u);
    EXPECT_FALSE(blue.target) << "nothing about yet";
    std::vector<CreatureSpawner*> pools = h.scene().findAll<CreatureSpawner>();
    Vec2 at = blue.transform().position().xy();
    GameObject& flier = *pools[0]->creatures.at(0);
    GameObject& doll = *pools[1]->creatures.at(0);
    flier.transform().setPosition(at + Vec2{12, 3});
    doll.transform().setPosition(at + Vec2{-6, -2});
    flier.setActive(true);
    doll.setActive(true);
    hunt.pickPrey();
    EXPECT_EQ(blue.target.get(), doll.findChild("Tete Ai")) << "the nearer one";
    doll.getComponentInChildren<PlayerDirection>()->setEnabled(false);  // knocked out
    hunt.pickPrey();
    EXPECT_EQ(blue.target.get(), &flier);
    at = blue.transform().position().xy();
    flier.transform().setPosition(at + Vec2{12, 3});
    h.steps(60);
    EXPECT_GT(blue.transform().position().x, at.x + 1) << "it goes for it";
}

}  // namespace
}  // namespace ka
