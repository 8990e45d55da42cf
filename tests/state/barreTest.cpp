/*
 * Runs a health bar in a small hand-built "GamePlay" scene and checks its labels, its empty state
 * and the survival game over. The fixture's constructor registers the scene builder, and load()
 * picks the mode and loads the scene, which fills the raw pointers the tests use. The tests write
 * the bar's public fields directly and then step the harness, because the bar reacts to them
 * during a step. Revivals reach the bar through a static hook that the fixture sets and clears
 * around each test.
 */
#include "state/barre.h"

#include <gtest/gtest.h>
#include <memory>
#include "Harness.h"
#include "content/GameLayers.h"
#include "content/GameManagerPrefab.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "platform/physics/Physics.h"
#include "platform/render/TextLabel.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"
#include "state/GameOverClick.h"

namespace ka {
namespace {

// Stands in the test for whatever holds the survival revivals.
class RevivalCounter : public Component {
public:
    int left = 0;
};

// One bar with its two labels, and the survival game-over view.
class BarreTest : public ::testing::Test {
protected:
    BarreTest() {
        h.engine().setServices(std::make_unique<SilentServices>());
        // Hands out a pointer into the counter, so the bar can lower the count in place. The cast
        // holds only because buildScene puts a RevivalCounter in survivalSystem.
        barre::revivalsLeft = [](Component& c) { return &static_cast<RevivalCounter&>(c).left; };
        h.registry().add("GamePlay", 2, [this](Scene& s) { buildScene(s); });
    }
    // The hook is static and would outlive the fixture, so it is emptied for whatever test runs
    // next.
    ~BarreTest() override { barre::revivalsLeft = {}; }

    // The flag must be set before the load, because buildScene reads it while the scene is being
    // built.
    void load(bool survival) {
        survivalBar = survival;
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        h.steps(1);
    }

    void buildScene(Scene& s) {
        s.engine().physics().setLayers(gameLayerMatrix());
        GameManagerPrefab::build(s);
        GameObject& o = s.createObject("Barre");
        bar = &o.addComponent<barre>();
        bar->SurvivalModeOff = !survivalBar;
        bar->TexteVert = &label(s, "TexteVert");
        bar->TexteRouge = &label(s, "TexteRouge");
        bar->score = &label(s, "Score");
        bar->highScore = &label(s, "HighScore");
        revivals = &s.createObject("SurvivorMapGeneration").addComponent<RevivalCounter>();
        bar->survivalSystem = revivals;
        GameObject& viewObject = s.createObject("GameOver");
        view = &viewObject.addComponent<GameOverClick>();
        view->textScore = &label(s, "textScore");
        view->textHighScore = &label(s, "textHighScore");
        view->survivalView = &s.createObject("survivalView");
        // The view and the video button start hidden, so finding them active later shows that the
        // game over turned them on.
        view->survivalView->setActive(false);
        view->btVideo = &s.createObject("btVideo");
        view->btVideo->setActive(false);
    }
    static GameObject& label(Scene& s, const char* name) {
        GameObject& o = s.createObject(name);
        o.addComponent<TextLabel>();
        return o;
    }
    static float alpha(const Ref<GameObject>& o) { return o->getComponent<TextLabel>()->color.a; }
    static const std::string& text(const Ref<GameObject>& o) { return o->getComponent<TextLabel>()->text; }

    // Raises the flag that the bar picks up in the following step. The survival test then expects
    // full health, STOP cleared and the score text emptied.
    void revive() {
        bar->RewardDisplay = true;
        h.steps(1);
    }

    test::Harness h;
    bool survivalBar = false;
    barre* bar = nullptr;
    RevivalCounter* revivals = nullptr;
    GameOverClick* view = nullptr;
};

TEST_F(BarreTest, LabelsStayFor100StepsAfterTheLastChange) {
    load(false);
    h.steps(120);
    ASSERT_EQ(alpha(bar->TexteRouge), 0) << "the start-up showing is over";
    bar->Hp = 0.9f;
    h.steps(1);
    EXPECT_EQ(alpha(bar->TexteRouge), 1);
    EXPECT_EQ(alpha(bar->TexteVert), 1);
    h.steps(99);
    EXPECT_EQ(alpha(bar->TexteRouge), 1) << "still within 100 steps";
    // The first showing has used its 100 steps here and would clear on the next one. The second
    // change therefore has to restart the count for the labels to last until step 101 after it.
    bar->Hp = 0.8f;
    h.steps(100);
    EXPECT_EQ(alpha(bar->TexteRouge), 1) << "a new change restarts the count";
    h.steps(1);
    EXPECT_EQ(alpha(bar->TexteRouge), 0);
    EXPECT_EQ(alpha(bar->TexteVert), 0);
}

TEST_F(BarreTest, HealthBelowZeroIsAnEmptyBar) {
    load(false);
    bar->Hp = -0.3f;
    h.steps(1);
    EXPECT_EQ(bar->Hp, 0);
    EXPECT_EQ(bar->transform().localPosition().x, -0.5f);
    EXPECT_EQ(bar->transform().localScale().x, 0);
    EXPECT_EQ(GameManager::instance->DroiteVictory, 1) << "the blue bar emptied: red wins";
}

TEST_F(BarreTest, SurvivalGameOverShowsTheScoresAndSpendsTheRevivals) {
    load(true);
    h.engine().settings().setFloat("HighScore", 20);
    revivals->left = 2;
    bar->TimeRecord = 12.6f;
    // The running label rounds 12.6 to 13, while the game-over text keeps the decimal.
    h.steps(1);
    EXPECT_EQ(text(bar->score), "13");
    bar->Hp = 0;
    h.steps(1);
    EXPECT_EQ(text(view->textScore), "Score : 12.6");
    EXPECT_EQ(text(view->textHighScore), "Best Score : 20");
    EXPECT_EQ(h.engine().settings().getFloat("HighScore", 0), 20) << "a lower record keeps the best";
    EXPECT_TRUE(view->survivalView->activeSelf());
    EXPECT_TRUE(view->btVideo->activeSelf());
    EXPECT_EQ(revivals->left, 1);

    revive();
    EXPECT_EQ(bar->Hp, 1);
    EXPECT_FALSE(bar->STOP);
    EXPECT_FALSE(view->survivalView->activeSelf());
    EXPECT_EQ(text(view->textScore), "");
    // Hidden by hand, so that the check after the second game over cannot pass on the state left
    // by the first.
    view->btVideo->setActive(false);
    // 25 beats the stored 20, so this time the setting must change.
    bar->TimeRecord = 25;
    bar->Hp = 0;
    h.steps(1);
    EXPECT_EQ(revivals->left, 0);
    EXPECT_TRUE(view->btVideo->activeSelf());
    EXPECT_EQ(text(view->textScore), "Score : 25");
    EXPECT_EQ(h.engine().settings().getFloat("HighScore", 0), 25);

    revive();
    view->btVideo->setActive(false);
    // With the count already at 0, another game over must leave it at 0 and not take it to -1.
    bar->Hp = 0;
    h.steps(1);
    EXPECT_EQ(revivals->left, 0);
    EXPECT_FALSE(view->btVideo->activeSelf()) << "no revival left: the button is not touched";
}

}  // namespace
}  // namespace ka
