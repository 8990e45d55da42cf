#include "content/FightOverlay.h"

#include <string>
#include <memory>
#include "content/GameManagerPrefab.h"
#include "content/UiParts.h"
#include "platform/render/Sprite.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "state/barre.h"

namespace ka {
namespace {

// --- in pixels of the 1280 × 720 reference output ---
constexpr Color kBlue{0.22f, 0.45f, 0.95f};
constexpr Color kRed{0.93f, 0.26f, 0.22f};
constexpr Color kInk{0.10f, 0.11f, 0.15f};
constexpr Color kFrame{0.10f, 0.11f, 0.15f, 0.85f};
constexpr Color kWhite{1, 1, 1};

constexpr Vec2 kBarSize{380, 36};
constexpr Vec2 kBarAt{340, -44};  // from the upper corner of its side, clear of the home and sound buttons
constexpr float kBarCorner = 18;
constexpr float kBarInset = 5;
constexpr Vec2 kBarNameSize{200, 40};
constexpr Vec2 kBarNameAt{0, -42};  // under the bar's inner half
constexpr float kBarNameFont = 28;
constexpr Vec2 kBarHpSize{60, 30};
constexpr float kBarHpFont = 22;

constexpr Vec2 kScoreSize{120, 80};
constexpr Vec2 kScoreAt{90, -60};  // from the top middle, mirrored for the red side
constexpr float kScoreFont = 64;

// Size, panel, corner; the question's line (y, height, font); the buttons (size, the right one's
// place, corner, font).
constexpr ui_parts::DialogLook kRate{
    {640, 330}, {0.13f, 0.15f, 0.22f, 0.97f}, 28, 70, 120, 40, {220, 90}, {130, -85}, 24, 44};
constexpr Color kYes{0.30f, 0.75f, 0.40f};
constexpr Color kNo{0.55f, 0.57f, 0.62f};

constexpr Vec2 kWeaponizeSize{88, 88};
constexpr Vec2 kWeaponizeAt{64, -170};  // from the upper left corner, under the home button
constexpr Color kWeaponizeColor{0.98f, 0.78f, 0.25f};
constexpr Color kBlade{0.90f, 0.92f, 0.96f};

using ui_parts::caption;
using ui_parts::element;
using ui_parts::picture;

// Back to the weapon choice: a sword on the button.
SpritePtr weaponizeIcon() {
    auto icon = std::make_shared<Sprite>();
    icon->roundedBox(kWeaponizeSize, 22, kWeaponizeColor);
    icon->polygon({{-22, -22}, {18, 18}, {26, 26}, {22, 14}, {-18, -26}}, kBlade);
    icon->stroke({{-26, -8}, {-8, -26}}, 7, kInk);
    icon->stroke({{-24, -24}, {-32, -32}}, 8, kInk);
    return icon;
}

// A dark rounded frame with the side's colour filling it; "Fill" is the part that shrinks, towards
// the screen's edge. The blue fighter's bar credits the red side when it empties, and so on.
GameObject& bar(Scene& scene, const char* name, Transform& canvas, bool red) {
    Vec2 corner = red ? Vec2{1, 1} : Vec2{0, 1};
    Vec2 at = red ? Vec2{-kBarAt.x, kBarAt.y} : kBarAt;
    GameObject& frame = element(scene, name, canvas, corner, kBarSize, at);
    picture(frame, kFrame, kBarCorner);
    GameObject& fill = scene.createObject("Fill", &frame.transform());
    auto& rect = fill.addComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.pivot = red ? Vec2{1, 0.5f} : Vec2{0, 0.5f};
    rect.sizeDelta = {-2 * kBarInset, -2 * kBarInset};
    Color side = red ? kRed : kBlue;
    picture(fill, side, kBarCorner - kBarInset).raycastTarget = false;

    float inward = red ? -1.0f : 1.0f;
    GameObject& sideName = element(scene, "TexteVert", frame.transform(), {0.5f, 0.5f}, kBarNameSize,
                                   {inward * (kBarSize.x - kBarNameSize.x) / 2, kBarNameAt.y});
    ui_parts::localisedCaption(sideName, red ? "fight_red" : "fight_blue", side, kBarNameFont);
    GameObject& hp = element(scene, "TexteRouge", frame.transform(), {0.5f, 0.5f}, kBarHpSize,
                             {-inward * (kBarSize.x - kBarHpSize.x) / 2, 0});
    ui_parts::localisedCaption(hp, "fight_hp", kWhite, kBarHpFont);

    auto& health = frame.addComponent<barre>();
    health.playerOne = red;
    health.Fill = &rect;
    health.FillsFromRight = red;
    health.TexteVert = &sideName;
    health.TexteRouge = &hp;
    frame.setActive(false);
    return frame;
}

GameObject& score(Scene& scene, const char* name, Transform& canvas, bool red) {
    Vec2 at = red ? kScoreAt : Vec2{-kScoreAt.x, kScoreAt.y};
    GameObject& label = element(scene, name, canvas, {0.5f, 1}, kScoreSize, at);
    caption(label, "0", red ? kRed : kBlue, kScoreFont);
    label.setActive(false);
    return label;
}

GameObject& ratePrompt(Scene& scene, Transform& canvas) {
    GameObject& panel = ui_parts::dialog(scene, "_rate", canvas, kRate);
    ui_parts::localisedCaption(ui_parts::dialogTitle(scene, "Question", panel, kRate), "fight_rate", kWhite,
                               kRate.titleFont);
    GameObject& yes = ui_parts::dialogButton(scene, "Yes", panel, kRate, false, kYes);
    ui_parts::localisedCaption(*yes.findChild("Text"), "menu_yes", kWhite, kRate.buttonFont);
    GameObject& no = ui_parts::dialogButton(scene, "No", panel, kRate, true, kNo);
    ui_parts::localisedCaption(*no.findChild("Text"), "menu_no", kInk, kRate.buttonFont);
    panel.setActive(false);
    return panel;
}

}  // namespace

FightOverlayParts FightOverlay::build(Scene& scene, Transform& canvas) {
    FightOverlayParts parts;
    parts.barreGauche = &bar(scene, "BarreGauche", canvas, false);
    parts.barreDroite = &bar(scene, "BarreDroite", canvas, true);
    parts.scoreGauche = &score(scene, "ScoreGauche", canvas, false);
    parts.scoreDroite = &score(scene, "ScoreDroite", canvas, true);
    parts.rate = &ratePrompt(scene, canvas);
    GameObject& weaponize = element(scene, "Weaponize", canvas, {0, 1}, kWeaponizeSize, kWeaponizeAt);
    picture(weaponize, {1, 1, 1}, 0).sprite = weaponizeIcon();
    GameManagerPrefab::pressesThroughState(weaponize);
    for (GameObject* control : {&weaponize, parts.rate}) GameManagerPrefab::drawAboveBoutEnd(*control);
    return parts;
}

}  // namespace ka
