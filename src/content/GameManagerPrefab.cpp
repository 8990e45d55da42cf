/*
 * Builds the object holding the game state and the overlay canvas that the state shows and hides.
 * GameManagerPrefab::build() sets the scene values, draws the two sound icons and fetches the
 * clips, then calls buildOverlay(), which reads an icon back from the state and stores its parts
 * in the state's fields. Backdrop, message, popup and home button start inactive. The popup's
 * controls call their targets directly, while home and sound go to whichever GameManager is the
 * current instance at the press. Sorting orders 500 to 503 decide what covers what.
 */
#include "content/GameManagerPrefab.h"

#include <memory>
#include <string>
#include "content/GameManagerSounds.h"
#include "content/UiParts.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/Synth.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FullScreenPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "publisher/MoregameControl.h"
#include "publisher/itemMoreGame.h"
#include "state/GameManager.h"

namespace ka {
namespace {

// --- the game state's scene values ---
constexpr float kVolume = 1.0f;
constexpr float kVolumeMax = 1.0f;
constexpr int kAiLevel = 3;
constexpr Color kBlueSkin{0.22f, 0.45f, 0.95f};
constexpr Color kRedSkin{0.93f, 0.26f, 0.22f};

// --- the overlay, in pixels of the 1280 × 720 reference output ---
constexpr Color kBackdrop{0.02f, 0.03f, 0.06f, 0.62f};
constexpr Vec2 kMessageSize{720, 150};
constexpr Vec2 kMessageAt{0, 150};
constexpr float kMessageCorner = 36;
constexpr Color kMessageText{1, 1, 1};
constexpr float kMessageFont = 84;
constexpr Vec2 kPopupSize{620, 520};
constexpr float kPopupCorner = 28;
constexpr Color kPopupColor{0.13f, 0.15f, 0.22f, 0.97f};
constexpr Vec2 kCoverSize{560, 280};
// Taking offsets as centre to centre with y upwards, the cover spans -120 to 160, the title 185 to
// 245 and the play button -231 to -159. They stay clear of each other inside the popup's -260 to
// 260, so a change to one size or offset needs the other two checked.
constexpr Vec2 kCoverAt{0, 20};
constexpr Color kCoverPlaceholder{0.30f, 0.34f, 0.46f};
constexpr float kCoverCorner = 16;
constexpr Vec2 kPopupTitleAt{0, 215};
constexpr float kPopupTitleFont = 40;
constexpr Vec2 kPlaySize{240, 72};
constexpr Vec2 kPlayAt{0, -195};
constexpr Color kPlayColor{0.25f, 0.78f, 0.42f};
constexpr float kPlayFont = 34;
// How long the popup stays when nobody can close it (a headless run).
constexpr float kPopupSecondsAlone = 3;
constexpr Vec2 kCloseSize{64, 64};
constexpr Vec2 kCloseAt{-20, -20};  // from the popup's upper right corner
constexpr Color kCloseColor{0.92f, 0.30f, 0.28f};
constexpr Vec2 kBadgeSize{96, 44};
constexpr Vec2 kBadgeAt{24, -24};  // from the popup's upper left corner
constexpr Color kBadgeColor{0.99f, 0.76f, 0.22f};
constexpr float kBadgeFont = 24;
constexpr Vec2 kHomeSize{88, 88};
constexpr Vec2 kHomeAt{64, -64};  // from the upper left corner
constexpr Color kHomeColor{0.98f, 0.78f, 0.25f};
constexpr Vec2 kSoundSize{88, 88};
constexpr Vec2 kSoundAt{-64, -64};  // from the upper right corner
constexpr Color kIconInk{0.12f, 0.13f, 0.18f};

// Anchors run from {0, 0} at the lower left to {1, 1} at the upper right, and an element's offset
// is counted from its anchor.
constexpr Vec2 kCentre{0.5f, 0.5f};
// The overlay lies over every scene's own screen (the pads included), the popup on top.
constexpr int kBackdropOrder = 500;
// Shared with the views passed to drawAboveBackdrop(), which must stay between the backdrop at 500
// and the popup at 502.
constexpr int kMessageOrder = 501;
constexpr int kPopupOrder = 502;
// The highest of the four, so home and sound are drawn over the popup as well as over the message.
constexpr int kControlsOrder = 503;

// Stamps one order on the drawables that exist under root at this moment. A part added later keeps
// its own order, so call this once the children are in place.
void drawAbove(GameObject& root, int order) {
    for (Drawable* drawn : root.getComponentsInChildren<Drawable>(true)) drawn->sortingOrder = order;
}

// The colour is fixed to the overlay's white; the badge needs dark ink on yellow and therefore
// calls localisedCaption() itself.
void label(GameObject& element, const std::string& key, float fontSize) {
    ui_parts::localisedCaption(element, key, kMessageText, fontSize);
}

// Shapes are painted in order around the centre of the button. The roof runs from y 4 up to 32 and
// the walls from -33 to 1, which leaves a thin line of button colour between them. The door, -33
// to -13, comes last in the button's own colour so that it looks cut out of the walls.
SpritePtr houseIcon() {
    auto icon = std::make_shared<Sprite>();
    icon->roundedBox(kHomeSize, 22, kHomeColor);
    icon->polygon({{-30, 4}, {0, 32}, {30, 4}}, kIconInk);
    icon->roundedBox({40, 34}, 3, kIconInk, {{0, -16}});
    icon->roundedBox({12, 20}, 2, kHomeColor, {{0, -23}});
    return icon;
}

// The speaker of the sound button, with waves when on and a cross when off.
SpritePtr speakerIcon(bool soundOn) {
    auto icon = std::make_shared<Sprite>();
    icon->roundedBox(kSoundSize, 22, kHomeColor);
    // The speaker ends at x 4 and the waves or the cross begin at 14, so switching between the two
    // icons changes just the right-hand part.
    icon->polygon({{-30, -12}, {-16, -12}, {4, -30}, {4, 30}, {-16, 12}, {-30, 12}}, kIconInk);
    if (soundOn) {
        icon->stroke({{14, -12}, {20, 0}, {14, 12}}, 5, kIconInk);
        icon->stroke({{22, -22}, {32, 0}, {22, 22}}, 5, kIconInk);
    } else {
        icon->stroke({{14, -14}, {34, 14}}, 6, kIconInk);
        icon->stroke({{14, 14}, {34, -14}}, 6, kIconInk);
    }
    return icon;
}

// The popup's store button, its close button (which also lifts the backdrop) and a ringing
// "NEW" badge.
void buildPopupControls(Scene& scene, GameObject& popup, GameManager& state) {
    Transform& at = popup.transform();
    GameObject& play = ui_parts::element(scene, "Play", at, kCentre, kPlaySize, kPlayAt);
    ui_parts::picture(play, kPlayColor, kPlaySize.y * 0.5f);
    label(ui_parts::element(scene, "Label", play.transform(), kCentre, kPlaySize, {}), "fight_play_free", kPlayFont);
    Ref<MoregameControl> link = &play.addComponent<MoregameControl>();
    // The handler keeps a Ref and tests it at each press, so a press does nothing once the link is
    // null.
    play.addComponent<UiButton>().onClick = [link] {
        if (link) link->ClickLink();
    };

    GameObject& close = ui_parts::element(scene, "Close", at, {1, 1}, kCloseSize, kCloseAt);
    // The picture is created plain and its sprite replaced at once by the drawn cross, which
    // brings its own colours.
    ui_parts::picture(close, {1, 1, 1}, 0).sprite = ui_parts::closeCross(32, kCloseColor, kMessageText);
    Ref<GameManager> owner = &state;
    close.addComponent<UiButton>().onClick = [owner] {
        if (owner) owner->HideBoutOverlay();
    };

    GameObject& badge = ui_parts::element(scene, "New", at, {0, 1}, kBadgeSize, kBadgeAt);
    ui_parts::picture(badge, kBadgeColor, 10);
    ui_parts::localisedCaption(ui_parts::element(scene, "Label", badge.transform(), kCentre, kBadgeSize, {}), "fight_new",
                               kIconInk, kBadgeFont);
    // The badge animates its own rectangle, so the RectTransform must already be on the badge when
    // this line looks it up.
    badge.addComponent<itemMoreGame>()._ani = badge.getComponent<RectTransform>();
}

void buildOverlay(Scene& scene, GameObject& owner, GameManager& state) {
    // The canvas hangs under the state's object, so the whole overlay belongs to that object's
    // tree and not to the scene's own screen.
    GameObject& canvasObject = scene.createObject("screen", &owner.transform());
    state.screen = &canvasObject.addComponent<Canvas>();
    Transform& canvas = canvasObject.transform();

    GameObject& backdrop = scene.createObject("_bgBlack", &canvas);
    auto& fullScreen = backdrop.addComponent<RectTransform>();
    // Anchors on opposite corners with a zero size difference stretch the backdrop over the whole
    // canvas at any output shape, where the other elements have a fixed size.
    fullScreen.anchorMin = {0, 0};
    fullScreen.anchorMax = {1, 1};
    fullScreen.sizeDelta = {0, 0};
    ui_parts::picture(backdrop, kBackdrop, 0);
    backdrop.setActive(false);
    state._bgBlack = &backdrop;

    GameObject& message = ui_parts::element(scene, "_endMessage", canvas, kCentre, kMessageSize, kMessageAt);
    // The state is given the image here, whereas for the backdrop, popup and home button it is
    // given the object.
    state._endMessage = &ui_parts::picture(message, {1, 1, 1}, kMessageCorner);
    label(ui_parts::element(scene, "Text", message.transform(), kCentre, kMessageSize, {}), "fight_ko", kMessageFont);
    message.setActive(false);

    GameObject& popup = ui_parts::element(scene, "_moregame", canvas, kCentre, kPopupSize, {});
    ui_parts::picture(popup, kPopupColor, kPopupCorner);
    label(ui_parts::element(scene, "Title", popup.transform(), kCentre, {kPopupSize.x, 60}, kPopupTitleAt), "fight_more_games",
          kPopupTitleFont);
    GameObject& cover = ui_parts::element(scene, "_moregameImg", popup.transform(), kCentre, kCoverSize, kCoverAt);
    state._moregameImg = &ui_parts::picture(cover, kCoverPlaceholder, kCoverCorner);
    buildPopupControls(scene, popup, state);
    auto& panel = popup.addComponent<FullScreenPanel>();
    panel.kind = "more_games";
    panel.closesItselfAfterSeconds = kPopupSecondsAlone;
    Ref<GameManager> closer = &state;
    // The Back action and the close button make the same call on the state, so both ways out leave
    // the overlay in the same condition.
    panel.closeOnBack = [closer] {
        if (closer) closer->HideBoutOverlay();
    };
    popup.setActive(false);
    // These calls come after the captions, cover and popup controls have been added, because
    // drawAbove() reaches only what is already there.
    drawAbove(backdrop, kBackdropOrder);
    drawAbove(message, kMessageOrder);
    drawAbove(popup, kPopupOrder);
    state._moregame = &popup;

    GameObject& home = ui_parts::element(scene, "home", canvas, {0, 1}, kHomeSize, kHomeAt);
    home.tag = "home";
    ui_parts::picture(home, {1, 1, 1}, 0).sprite = houseIcon();
    home.setActive(false);
    state.home = &home;

    GameObject& sound = ui_parts::element(scene, "SoundStop", canvas, {1, 1}, kSoundSize, kSoundAt);
    sound.tag = "son";
    state.SoundStop = &ui_parts::picture(sound, {1, 1, 1}, 0);
    // Index 1 is the icon with waves, so the button first shows sound as on. The icons must have
    // been stored by build() before this line runs.
    state.SoundStop->sprite = state._soundSpr[1];
    // Both buttons pass themselves to the state when pressed, which is why each has been given a
    // tag above.
    for (GameObject* button : {&home, &sound}) {
        GameManagerPrefab::pressesThroughState(*button);
        GameManagerPrefab::drawAboveBoutEnd(*button);
    }
}

}  // namespace

void GameManagerPrefab::drawAboveBoutEnd(GameObject& control) { drawAbove(control, kControlsOrder); }

void GameManagerPrefab::drawAboveBackdrop(GameObject& view) { drawAbove(view, kMessageOrder); }

// The current instance is looked up at each press and not captured here, since the GameManager
// built along with this button may be a copy that removes itself. With no instance, or with the
// button gone, the press is ignored.
void GameManagerPrefab::pressesThroughState(GameObject& button) {
    Ref<GameObject> pressed = &button;
    button.addComponent<UiButton>().onClick = [pressed] {
        GameManager* state = GameManager::instance.get();
        if (state && pressed) state->pressed(*pressed);
    };
}

GameManager& GameManagerPrefab::build(Scene& scene) {
    GameObject& owner = scene.createObject("GameManager");
    auto& state = owner.addComponent<GameManager>();
    state.Volume = kVolume;
    state.VolumeMax = kVolumeMax;
    state.AiLevel = kAiLevel;
    state.skinColor = kBlueSkin;
    state.skinColor2 = kRedSkin;
    // The position doubles as the on/off value: 0 holds the crossed-out speaker, 1 the one with
    // waves. Swapping them would make the button show the opposite of the setting.
    state._soundSpr = {speakerIcon(false), speakerIcon(true)};
    // Every scene builds the prefab, so the clips are made once per run.
    static const AudioClipPtr click = Synth::buildShared(GameManagerSounds::click());
    static const AudioClipPtr press = Synth::buildShared(GameManagerSounds::buttonPress());
    static const AudioClipPtr wrong = Synth::buildShared(GameManagerSounds::wrong());
    static const AudioClipPtr success = Synth::buildShared(GameManagerSounds::success());
    state.clickSound = click;
    state.ButtonPress1 = press;
    state.wrongSound = wrong;
    state.successSound = success;
    buildOverlay(scene, owner, state);
    return state;
}

}  // namespace ka
