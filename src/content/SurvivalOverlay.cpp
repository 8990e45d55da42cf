#include "content/SurvivalOverlay.h"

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
constexpr Vec2 kScoreAt{0, -60};
constexpr float kScoreFont = 64;
constexpr Vec2 kBestSize{360, 40};
constexpr Vec2 kBestAt{0, -120};
constexpr float kBestFont = 26;

constexpr Vec2 kViewSize{640, 400};
constexpr Color kViewPanel{0.13f, 0.15f, 0.22f, 0.97f};
constexpr float kViewCorner = 28;
constexpr Vec2 kTitleAt{0, 140};
constexpr float kTitleFont = 52;
constexpr Vec2 kViewScoreAt{0, 60};
constexpr Vec2 kViewBestAt{0, 10};
constexpr float kViewTextFont = 34;
constexpr Vec2 kButtonSize{260, 90};
constexpr Vec2 kReplayAt{-145, -110};
constexpr Vec2 kVideoAt{145, -110};
constexpr Color kReplay{0.30f, 0.75f, 0.40f};
constexpr Color kVideo{0.95f, 0.65f, 0.20f};
constexpr float kButtonCorner = 24;
constexpr float kButtonFont = 34;

using ui_parts::caption;
using ui_parts::element;
using ui_parts::picture;

GameObject& button(Scene& scene, Transform& parent, const char* name, const char* text, Vec2 at, Color colour) {
    GameObject& b = element(scene, name, parent, {0.5f, 0.5f}, kButtonSize, at);
    picture(b, colour, kButtonCorner);
    caption(element(scene, "Text", b.transform(), {0.5f, 0.5f}, kButtonSize, {}), text, kInk, kButtonFont);
    return b;
}

void gameOverView(Scene& scene, Transform& canvas) {
    GameObject& holder = scene.createObject("GameOverClick", &canvas);
    auto& view = holder.addComponent<GameOverClick>();
    GameObject& panel = element(scene, "GameOver", canvas, {0.5f, 0.5f}, kViewSize, {});
    picture(panel, kViewPanel, kViewCorner);
    Transform& inside = panel.transform();
    caption(element(scene, "Title", inside, {0.5f, 0.5f}, {kViewSize.x, 80}, kTitleAt), "Game Over", kWhite, kTitleFont);
    GameObject& score = element(scene, "textScore", inside, {0.5f, 0.5f}, {kViewSize.x, 50}, kViewScoreAt);
    caption(score, "", kWhite, kViewTextFont);
    GameObject& best = element(scene, "textHighScore", inside, {0.5f, 0.5f}, {kViewSize.x, 50}, kViewBestAt);
    caption(best, "", kGold, kViewTextFont);
    Ref<GameOverClick> click = &view;
    button(scene, inside, "Replay Survival", "Replay", kReplayAt, kReplay).addComponent<UiButton>().onClick = [click] {
        if (GameOverClick* v = click.get()) v->OnGameOverClick();
    };
    GameObject& video = button(scene, inside, "Watch Video", "Revive", kVideoAt, kVideo);
    video.addComponent<UiButton>().onClick = [click] {
        if (GameOverClick* v = click.get()) v->ClickRevival();
    };
    video.setActive(false);
    panel.setActive(false);
    view.textScore = &score;
    view.textHighScore = &best;
    view.survivalView = &panel;
    view.btVideo = &video;
}

}  // namespace

void SurvivalOverlay::build(Scene& scene, Transform& canvas, GameObject& playerBar) {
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
    gameOverView(scene, canvas);
}

}  // namespace ka
