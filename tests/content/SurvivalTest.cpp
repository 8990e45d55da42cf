#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include "arena/CreatureSpawner.h"
#include "arena/SurvivorMapGeneration.h"
#include "content/GameScenes.h"
#include "fighter/Ai_HP.h"
#include "fighter/HitRig.h"
#include "fighter/PlayerDirection.h"
#include "platform/ReportSections.h"
#include "platform/Settings.h"
#include "platform/ui/UiText.h"
#include "state/GameManager.h"
#include "state/GameOverClick.h"
#include "state/SurvivalRecord.h"
#include "state/barre.h"
#include "Harness.h"

namespace ka {
namespace {

// One-player survival in the real fight scene: the scene is loaded a second time so that it is
// built for the survival the first load's state asks for, as the menu's "Go" does.
class SurvivalGame {
public:
    SurvivalGame() {
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager::instance->Survival = true;
        GameManager::instance->OnePlayer = true;
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        h.steps(2);
        for (barre* b : h.scene().findAll<barre>()) {
            if (!b->SurvivalModeOff) bar = b;
        }
        spawner = h.scene().findComponent<CreatureSpawner>();
        record = h.scene().findComponent<SurvivalRecord>();
    }
    std::string text(const Ref<GameObject>& o) { return o->getComponent<UiText>()->text; }
    nlohmann::json report() {
        ReportSections sections;
        SurvivalRecord::registerReport(sections);
        return sections.all().front().write(h.engine());
    }

    test::Harness h;
    barre* bar = nullptr;
    CreatureSpawner* spawner = nullptr;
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
    g.h.build([&](Scene& s) { blade = &test::floatingPart(s, "Lame", "arme", 9, {500, 500}); });
    creature.getComponent<Ai_HP>()->contactBegin(test::touching(*blade, {{0, 0}}));
    g.h.steps(1);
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
    g.bar->TimeRecord = 12.6f;
    g.h.steps(10);
    EXPECT_EQ(g.text(g.bar->score), "13");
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
