#include "content/SurvivalOverlay.h"

#include "content/GameManagerPrefab.h"
#include "content/UiParts.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "state/GameOverClick.h"
#include "state/SurvivalRecord.h"
#include "state/barre.h"

namespace ka {
namespace {

// --- in pixels of the 1280 × 720 reference output ---
constexpr Color kWhite{1, 1, 1};
constexpr Color kGold{1.0f, 0.85f, 0.35f};
constexpr Color kInk{0.10f, 0.11f, 0.15f};
constexpr Vec2 kScoreSize{240, 80};
// Measured from the middle of the canvas's top edge. The score takes the band from 20 to 100
// pixels below it and the best score the band from 100 to 140, so they meet without overlapping.
constexpr Vec2 kScoreAt{0, -60};
constexpr float kScoreFont = 64;
constexpr Vec2 kBestSize{360, 40};
constexpr Vec2 kBestAt{0, -120};
constexpr float kBestFont = 26;

// Size, panel, corner; the title's line (y, height, font); the buttons (size, the right one's
// place, corner, font).
constexpr ui_parts::DialogLook kView{
    {640, 400}, {0.13f, 0.15f, 0.22f, 0.97f}, 28, 140, 80, 52, {260, 90}, {145, -110}, 24, 34};
// From the card's centre: the score line covers y 35 to 85 and the best line -15 to 35, between
// the title, which ends at 100, and the buttons, which start at -65.
constexpr Vec2 kViewScoreAt{0, 60};
constexpr Vec2 kViewBestAt{0, 10};
constexpr float kViewTextFont = 34;
constexpr Color kReplay{0.30f, 0.75f, 0.40f};
constexpr Color kVideo{0.95f, 0.65f, 0.20f};

using ui_parts::caption;
using ui_parts::element;

GameObject& button(Scene& scene, GameObject& view, const char* name, const char* key, bool right, Color colour) {
    GameObject& b = ui_parts::dialogButton(scene, name, view, kView, right, colour);
    ui_parts::localisedCaption(*b.findChild("Text"), key, kInk, kView.buttonFont);
    return b;
}

void gameOverView(Scene& scene, Transform& canvas) {
    GameObject& holder = scene.createObject("GameOverClick", &canvas);
    auto& view = holder.addComponent<GameOverClick>();
    GameObject& panel = ui_parts::dialog(scene, "GameOver", canvas, kView);
    Transform& inside = panel.transform();
    ui_parts::localisedCaption(ui_parts::dialogTitle(scene, "Title", panel, kView), "survival_game_over", kWhite,
                               kView.titleFont);
    GameObject& score = element(scene, "textScore", inside, {0.5f, 0.5f}, {kView.size.x, 50}, kViewScoreAt);
    caption(score, "", kWhite, kViewTextFont);
    GameObject& best = element(scene, "textHighScore", inside, {0.5f, 0.5f}, {kView.size.x, 50}, kViewBestAt);
    caption(best, "", kGold, kViewTextFont);
    Ref<GameOverClick> click = &view;
    button(scene, panel, "Replay Survival", "survival_replay", false, kReplay).addComponent<UiButton>().onClick = [click] {
        if (GameOverClick* v = click.get()) v->OnGameOverClick();
    };
    GameObject& video = button(scene, panel, "Watch Video", "survival_revive", true, kVideo);
    video.addComponent<UiButton>().onClick = [click] {
        if (GameOverClick* v = click.get()) v->ClickRevival();
    };
    video.setActive(false);
    // The end of a game darkens the screen and may bring the more-games popup: the view lies
    // between the two, so that Replay and Revive answer once the popup is closed, or at once.
    GameManagerPrefab::drawAboveBackdrop(panel);
    panel.setActive(false);
    view.textScore = &score;
    view.textHighScore = &best;
    view.survivalView = &panel;
    view.btVideo = &video;
}

}  // namespace

void SurvivalOverlay::build(Scene& scene, Transform& canvas, GameObject& playerBar, GameObject* partnerBar) {
    GameObject& score = element(scene, "score", canvas, {0.5f, 1}, kScoreSize, kScoreAt);
    caption(score, "0", kWhite, kScoreFont);
    GameObject& best = element(scene, "highScore", canvas, {0.5f, 1}, kBestSize, kBestAt);
    caption(best, "", kGold, kBestFont);
    auto& bar = *playerBar.getComponent<barre>();
    bar.SurvivalModeOff = false;
    bar.score = &score;
    bar.highScore = &best;
    playerBar.addComponent<SurvivalRecord>().bar = &bar;
    playerBar.setActive(true);
    // Two players: each has a health bar of their own; the creatures score on the first.
    if (partnerBar) {
        auto& partner = *partnerBar->getComponent<barre>();
        partner.SurvivalModeOff = false;
        partner.AutreJoueurVie = &bar;
        bar.AutreJoueurVie = &partner;
        partnerBar->setActive(true);
    }
    gameOverView(scene, canvas);
}

}  // namespace ka
