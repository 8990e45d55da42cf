/*
 * Keeps a fighter's health bar and runs what follows when health reaches zero. Each physics step
 * settles Hp first, then handles a revival, the labels and the knock-out, and draws last, so the
 * bar shows the step's final value. STOP makes the knock-out run once, until a revival clears it.
 * In a duel the knock-out ends the bout and sets the countdown to a reload; in survival it stores
 * the best score and opens the game-over view, whose buttons are then found by touch.
 */
#include "state/barre.h"

#include <algorithm>
#include <cmath>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "state/Display.h"
#include "state/GameManager.h"
#include "state/GameOverClick.h"
#include "state/endgame.h"
#include "text/ResourceManager.h"

namespace ka {
namespace {

void setConstrained(Scene& scene, bool frozen) {
    // The list of body parts comes from a hook set elsewhere; until it is set, nothing is frozen
    // or released.
    if (!barre::fighterBodyParts) return;
    for (RigidBody* body : barre::fighterBodyParts(scene)) endgame::setFrozen(body, frozen);
}

void hideErasable(Scene& scene) {
    for (GameObject* object : scene.findAllWithTag("efface")) object->setActive(false);
}

void setLabelAlpha(const Ref<GameObject>& label, float alpha) {
    if (label) Display::setAlpha(*label, alpha);
}

void freezeHead(Scene& scene, const char* name) {
    if (GameObject* head = scene.findIncludingInactive(name)) endgame::setFrozen(head->getComponent<RigidBody>(), true);
}

std::string bestScoreText(float best) { return ResourceManager::GetString("survival_best_score", Display::number(best)); }

}  // namespace

void barre::start() {
    OptionPlay = GameManager::instance;
    bestShown_ = engine().settings().getFloat("HighScore", 0);
    // Fetched without an argument to get the raw pattern; showBest fills in its "{0}". The room
    // reserved lets later scores be written without a new allocation.
    bestFormat_ = ResourceManager::GetString("survival_best_score");
    bestText_.reserve(bestFormat_.size() + 32);
    if (!SurvivalModeOff && highScore) showBest(bestShown_);
    TimeDisappeair = kLabelSteps;
    // Height is taken once, before drawGeometry starts to rewrite the scale on every step.
    HeightBarre = transform().localScale().y;
}

void barre::physicsStep() {
    // A kept result overwrites Hp at the start of the step, so damage after the bout's end has no
    // effect. The menu's scene comes next and keeps its bars full.
    if (resultKept_) Hp = result_;
    if (scene().name() == "Menu1") Hp = 1;
    if (RewardDisplay) revive();
    showLabelsAfterChange();
    endgame::countDownToReload(timeToReset, scene());
    if (Hp <= 0) {
        Hp = 0;
        if (!STOP) {
            knockOut();
            STOP = true;
        }
        // Runs on every step at zero health, not just the first, since the player may press a
        // button at any time afterwards. Only fresh touches that nothing else has taken count.
        for (const Touch& touch : engine().input().stepTouches()) {
            if (touch.phase == TouchPhase::Began && !touch.taken) finPartie(touch.position.x, touch.position.y, 0);
        }
    }
    if (!SurvivalModeOff && score) Display::setText(*score, std::to_string(std::lround(TimeRecord)));
    showBeatenBest();
    drawGeometry();
}

// A record that beats the best is the new best at once, on the line under the score.
void barre::showBeatenBest() {
    // Compares with the best on display, not the stored one; the setting itself is written at the
    // knock-out.
    if (SurvivalModeOff || !highScore || TimeRecord <= bestShown_) return;
    bestShown_ = TimeRecord;
    showBest(bestShown_);
}

void barre::showBest(float best) {
    bestText_.assign(bestFormat_);
    if (size_t at = bestText_.find("{0}"); at != std::string::npos) bestText_.replace(at, 3, Display::number(best));
    Display::setText(*highScore, bestText_);
}

void barre::revive() {
    RewardDisplay = false;
    setLabelAlpha(score, 1);
    if (GameOverClick* view = GameOverClick::instance.get()) {
        if (view->textScore) Display::setText(*view->textScore, "");
        if (view->textHighScore) Display::setText(*view->textHighScore, "");
        if (view->survivalView) view->survivalView->setActive(false);
    }
    setConstrained(scene(), false);
    hideErasable(scene());
    // Every bar is refilled, so both players come back. HpMemo moves with Hp so that the refill
    // does not count as a change of health, and resultKept_ is dropped or the next step would
    // restore the old result.
    for (barre* bar : scene().findAll<barre>()) {
        bar->Hp = 1;
        bar->HpMemo = 1;
        bar->STOP = false;
        bar->resultKept_ = false;
    }
}

// A change of Hp restarts the countdown; the labels stay opaque while it runs and turn transparent
// when it reaches zero. The red label's alpha stands for both, so colours are written only when
// they have to change.
void barre::showLabelsAfterChange() {
    if (Hp != HpMemo) {
        HpMemo = Hp;
        TimeDisappeair = kLabelSteps;
    }
    float shownAlpha = TexteRouge ? Display::colour(*TexteRouge).a : 0;
    if (TimeDisappeair < 1) {
        if (shownAlpha != 0) {
            setLabelAlpha(TexteVert, 0);
            setLabelAlpha(TexteRouge, 0);
        }
        return;
    }
    --TimeDisappeair;
    if (shownAlpha != 1) {
        setLabelAlpha(TexteVert, 1);
        setLabelAlpha(TexteRouge, 1);
    }
}

void barre::knockOut() {
    Scene& here = scene();
    freezeHead(here, "Tete");
    GameManager* state = OptionPlay.get();
    if (SurvivalModeOff) {
        freezeHead(here, "Tete (3)");
        // If both fighters fall, the message shown for the first keeps the second from ending the
        // bout again.
        if (state && !endgame::endMessageShown(*state)) endDuelBout();
        return;
    }
    float record = TimeRecord;
    if (state && state->TwoPlayerSurvival) {
        freezeHead(here, "Tete (3)");
        // The two players' game ends once, when the first of them falls: one score, the pair's
        // records together, one reward, one revival spent.
        if (AutreJoueurVie) {
            // The partner's STOP tells whether it fell first. With records of 12 and 8, the first
            // to fall reports 20; the second returns here.
            if (AutreJoueurVie->STOP) return;
            record += AutreJoueurVie->TimeRecord;
            setLabelAlpha(AutreJoueurVie->score, 0);
        }
    }
    timeToReset = 0;
    setLabelAlpha(score, 0);
    // Must come before showGameOver, which reads the best score back from the settings.
    storeBest(record);
    if (state) state->AddSkinRandom();
    showGameOver(record);
}

// Needs OptionPlay to be set; knockOut checks it before calling.
void barre::endDuelBout() {
    GameManager& state = *OptionPlay;
    endgame::disableEveryZone(scene());
    endgame::showEndMessage(state, playerOne);
    timeToReset = kResetSteps;
    endgame::creditWinner(state, playerOne, true);
}

void barre::storeBest(float record) {
    Settings& settings = engine().settings();
    if (record > settings.getFloat("HighScore", 0)) settings.setFloat("HighScore", record);
}

void barre::showGameOver(float record) {
    if (GameOverClick* view = GameOverClick::instance.get()) {
        if (view->textScore) Display::setText(*view->textScore, ResourceManager::GetString("survival_score", Display::number(record)));
        if (view->textHighScore) {
            Display::setText(*view->textHighScore, bestScoreText(engine().settings().getFloat("HighScore", 0)));
        }
        if (view->survivalView) view->survivalView->setActive(true);
        int* revivals = survivalSystem && revivalsLeft ? revivalsLeft(*survivalSystem) : nullptr;
        // The revival is spent when the video button is offered, not when the video has been
        // watched.
        if (revivals && *revivals >= 1) {
            if (view->btVideo) view->btVideo->setActive(true);
            --*revivals;
        }
    }
    hideErasable(scene());
    setConstrained(scene(), true);
}

void barre::drawGeometry() {
    if (RectTransform* fill = Fill.get()) {
        // With Hp 0.25 the fill spans 0.75 to 1 from the right, or 0 to 0.25 from the left.
        fill->anchorMin.x = FillsFromRight ? 1 - Hp : 0;
        fill->anchorMax.x = FillsFromRight ? 1 : Hp;
        return;
    }
    // The shift keeps the left edge in place while the bar shrinks about its centre: for a bar one
    // unit wide at Hp 0.4, the centre is at -0.3 and the left edge still at -0.5.
    transform().setLocalPosition(Vec3{0.5f * Hp - 0.5f, 0, 0});
    transform().setLocalScale(Vec3{Hp, HeightBarre, 0});
}

// Finds the button by the collider under the touch and goes by its object's name. Replay reloads
// the scene that is running.
void barre::finPartie(float x, float y, float) {
    Camera* camera = Camera::main(scene());
    if (!camera) return;
    Collider* hit = engine().physics().overlapPoint(camera->screenToWorld({x, y}));
    if (!hit) return;
    const std::string& name = hit->gameObject().name;
    if (name == "Watch Video") GameOverClick::requestRewardedVideo();
    if (name == "Replay Survival") engine().loadScene(scene().name());
}

// Fixes health as it stands at the call, with anything below zero kept as zero; revive() lifts it.
void barre::keepBoutResult() {
    resultKept_ = true;
    result_ = std::max(Hp, 0.0f);
}

// Kept for the view's old replay binding; the replay now goes through GameOverClick.
void barre::OnReplayClick() {}

}  // namespace ka
