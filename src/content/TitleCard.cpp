/*
 * Builds the opening picture in two spaces: the camera, sky and spinning mark stand in the world,
 * while the title and tagline lie on a canvas laid out in pixels. build() puts them together and
 * hands back the canvas, so that a caller can add its own elements to the same screen.
 */
#include "content/TitleCard.h"

#include <memory>
#include "content/SceneBasics.h"
#include "content/UiParts.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiText.h"
#include "state/roundGo.h"

namespace ka::title_card {
namespace {

constexpr Vec2 kCameraAt{0, 0};
constexpr float kCameraSize = 5;
constexpr Color kBackground{0.05f, 0.06f, 0.12f};
constexpr Color kSkyLow{0.09f, 0.10f, 0.22f};
constexpr Color kSkyHigh{0.20f, 0.30f, 0.62f};
constexpr Color kBlue{0.22f, 0.45f, 0.95f};
constexpr Color kRed{0.93f, 0.26f, 0.22f};
constexpr Color kInk{1, 1, 1};
constexpr Color kMutedInk{0.72f, 0.76f, 0.88f};
constexpr float kTitleFont = 110;
constexpr Vec2 kTitleAt{0, 70};
constexpr float kTaglineFont = 30;
constexpr Vec2 kTaglineAt{0, -20};
constexpr Vec2 kSpinnerAt{0, -2.6f};
// Half the side of the square the sticks cross, not their reach: a stick's end points lie 0.42 ×
// √2, about 0.59, from the centre.
constexpr float kSpinnerRadius = 0.42f;
constexpr float kSpinnerTurn = 7;  // degrees a step, once it starts turning
constexpr Vec2 kCentre{0.5f, 0.5f};

// Two crossed sticks in the sides' colours, the game's mark.
void buildSpinner(Scene& scene) {
    GameObject& spinner = scene.createObject("Spinner");
    spinner.transform().setPosition({kSpinnerAt.x, kSpinnerAt.y, 0});
    auto mark = std::make_shared<Sprite>();
    mark->stroke({{-kSpinnerRadius, -kSpinnerRadius}, {kSpinnerRadius, kSpinnerRadius}}, 0.14f, kBlue);
    mark->stroke({{-kSpinnerRadius, kSpinnerRadius}, {kSpinnerRadius, -kSpinnerRadius}}, 0.14f, kRed);
    // Added after the strokes so that the disc covers the point where they cross.
    mark->circle(0.1f, kInk);
    spinner.addComponent<SpriteRenderer>().sprite = mark;
    spinner.addComponent<roundGo>().turnSpeed = kSpinnerTurn;
}

}  // namespace

Transform& build(Scene& scene) {
    scene_basics::mainCamera(scene, kCameraAt, kCameraSize, kBackground);
    // Both extents come from kCameraSize, 10 and 30 units at size 5, so the sky grows with the
    // view when that size is changed.
    scene_basics::gradientSky(scene, "Sky", kCameraAt, kCameraSize * 2, kCameraSize * 6, kSkyLow, kSkyHigh);
    buildSpinner(scene);

    GameObject& screen = scene.createObject("Canvas");
    screen.addComponent<Canvas>();
    Transform& canvas = screen.transform();
    ui_parts::localisedCaption(ui_parts::element(scene, "Title", canvas, kCentre, {1100, 140}, kTitleAt), "menu_title",
                               kInk, kTitleFont);
    // Captions start out bold, so the tagline clears it on the returned text.
    ui_parts::localisedCaption(ui_parts::element(scene, "Tagline", canvas, kCentre, {900, 50}, kTaglineAt),
                               "loading_tagline", kMutedInk, kTaglineFont)
        .bold = false;
    return canvas;
}

}  // namespace ka::title_card
