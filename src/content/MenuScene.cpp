/*
 * Builds the menu on top of a complete fight scene: the arena is made first and its camera held
 * still, then every screen is hung under one "Menu" object. Positions are screen pixels with y
 * upwards, given in full even for children, so nothing is placed relative to its parent. The
 * builders give objects names for presses to be found by, and store in MenuClick the few objects
 * it needs directly. Only the mode choice starts visible; the panels and prompts are built whole
 * and then switched off. The calls in buildMenuScene depend on each other's results, so their
 * order matters.
 */
#include "content/MenuScene.h"

#include <memory>
#include <string>
#include "content/GamePlayScene.h"
#include "content/MenuParts.h"
#include "content/MenuPreviews.h"
#include "content/OnlinePanels.h"
#include "content/SceneBasics.h"
#include "content/UiParts.h"
#include "fighter/cameraDualJoystick.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FullScreenPanel.h"
#include "platform/ui/UiImage.h"
#include "sound/AudioControl.h"
#include "sound/buttongSoundControl.h"
#include "state/CopieSprite.h"
#include "state/MenuClick.h"
#include "state/MenuType.h"
#include "state/skip.h"
#include "state/transitionInScene.h"

namespace ka {
namespace {

using namespace menu_parts;

// --- colours ---
constexpr Color kBlue{0.22f, 0.45f, 0.95f};
constexpr Color kRed{0.93f, 0.26f, 0.22f};
constexpr Color kPurple{0.56f, 0.38f, 0.90f};
constexpr Color kArrow{0.95f, 0.96f, 1.0f};
constexpr Color kTitleShadow{0.05f, 0.06f, 0.12f, 0.55f};

// A captioned piece of the menu: where its centre stands (the side panels' pieces take their x
// from the panel), its size and its caption's font, in pixels.
struct Piece {
    Vec2 at;
    Vec2 size;
    float font;
};

// --- the mode choice ---
constexpr Vec2 kTitleAt{640, 590};
constexpr float kTitleFont = 104;
constexpr Vec2 kSubtitleAt{640, 505};
constexpr float kSubtitleFont = 34;
constexpr Vec2 kModeSize{400, 124};
constexpr float kModeFont = 46;
constexpr float kModeHintFont = 24;
// Both caption offsets are measured from the button's centre: a button at y 385 has its title at
// 399 and its hint at 351, inside the 323 to 447 its height covers.
constexpr float kModeHintBelow = 34;
constexpr float kModeTitleAbove = 14;
// The object's name and tag, its place and colour, and the text keys of its two captions.
struct ModeButton {
    const char* name;
    const char* tag;
    Vec2 at;
    Color fill;
    const char* title;
    const char* hint;
};
constexpr ModeButton kModes[] = {
    {"One Player", "Player1", {415, 385}, kBlue, "menu_one_player", "menu_one_player_hint"},
    {"Two Players", "Player2", {865, 385}, kRed, "menu_two_players", "menu_two_players_hint"},
    {"Fight", "Untagged", {415, 240}, kGold, "menu_survival", "menu_survival_hint"},
    {"Watch", "Untagged", {865, 240}, kPurple, "menu_watch", "menu_watch_hint"},
    {"Online", "Untagged", {640, 95}, kTeal, "menu_online", "menu_online_hint"},
};
// The two figures mirror each other about x 640, each 528 pixels from it.
constexpr Vec2 kModeFigureLeft{112, 190};
constexpr Vec2 kModeFigureRight{1168, 190};
constexpr float kModeFigureScale = 1.5f;

// --- the customisation screen: two side panels and the centre column ---
constexpr Vec2 kSidePanelSize{370, 560};
// With the centre panel at 640, the three panels cover x 30 to 400, 420 to 860 and 880 to 1250.
// That leaves 20 pixels between neighbours, so widening one means moving the others.
constexpr float kPanelCentreY = 320;
constexpr float kBlueX = 215;
constexpr float kRedX = 1065;
constexpr float kArrowReach = 140;
constexpr float kHeaderY = 570;
constexpr float kHeaderFont = 34;
constexpr Vec2 kFigureAt{0, 489};  // x from the panel's centre
constexpr float kFigureScale = 1.0f;
constexpr float kWeaponRowY = 370;
constexpr float kSkinRowY = 290;
constexpr float kAccessoryRowY = 210;
constexpr float kRowCaptionAbove = 20;
constexpr float kRowCaptionFont = 18;
constexpr float kRowValueBelow = 8;
constexpr float kRowValueFont = 26;
// The room between a row's two arrows.
constexpr float kRowTextWidth = 2 * kArrowReach - 76;
constexpr Vec2 kLockAt{70, 520};  // from the panel's centre x
constexpr Vec2 kLockSize{52, 52};
constexpr Piece kUnlock{{0, 140}, {300, 56}, 19};
constexpr Piece kOutlineToggle{{0, 72}, {300, 56}, 24};
// From the toggle's centre to the checkbox's centre. The 36 pixel box then ends 123 pixels out,
// within the toggle's half width of 150.
constexpr float kCheckReach = 105;
constexpr Vec2 kCheckSize{36, 36};
constexpr Vec2 kLevelSize{240, 56};
constexpr Piece kAddPlayer{{1000, 656}, {280, 58}, 26};

constexpr Vec2 kCentrePanelSize{440, 560};
constexpr float kCentreX = 640;
constexpr float kMapY = 468;
constexpr float kMapArrowReach = 185;
// The rows are 70 pixels apart and 58 high, so 12 pixels stay free between them.
constexpr float kOptionY[] = {320, 250, 180};
constexpr Vec2 kOptionSize{390, 58};
constexpr float kOptionInset = 18;
constexpr float kOptionFont = 21;
constexpr Vec2 kBadgeSize{92, 40};
constexpr Piece kGo{{640, 92}, {300, 88}, 54};

// --- the prompts: quit, and the consent with the privacy button that opens it again ---
constexpr Piece kQuit{{640, 360}, {560, 300}, 44};
constexpr Piece kQuitYes{{520, 300}, {200, 84}, 38};
constexpr Piece kQuitNo{{760, 300}, {200, 84}, 38};
// Added to, or used as, the sorting order of a prompt's parts. It has to stay above the orders of
// the screens beneath, which reach 6 in this file with the padlock.
constexpr int kPromptOrder = 20;
constexpr Piece kPrivacy{{110, 50}, {180, 56}, 22};
constexpr Piece kConsent{{640, 360}, {760, 340}, 28};
constexpr Piece kConsentOk{{640, 290}, {200, 84}, 38};

// --- the button clicks switch, under the sound button in the upper right corner (pixels) ---
constexpr Vec2 kClicksSize{88, 88};
constexpr Vec2 kClicksAt{-64, -170};
constexpr Color kClicksColor{0.98f, 0.78f, 0.25f};
constexpr Color kIconInk{0.12f, 0.13f, 0.18f};

// --- the fades ---
constexpr float kFlashSpeed = 0.15f;
// Alpha 0: the cover starts fully transparent.
constexpr Color kFlash{0.06f, 0.07f, 0.12f, 0};

// Accessories that start locked, unlocked by a rewarded video.
const std::vector<int> kLockedFaces{8, 12, 16, 20, 23, 26, 29};

// The title, the button group and each figure are separate objects with a MenuType of their own. A
// new piece of this screen placed outside those groups needs one too if it is to be treated like
// them.
void buildModeChoice(Scene& scene, Transform& root) {
    GameObject& title = node(scene, "Titre", &root, kTitleAt);
    title.addComponent<MenuType>();
    // The shadow is the same text moved 4 right and 6 down, on order 1 so that the white title on
    // order 2 covers it.
    label(scene, title.transform(), kTitleAt + Vec2{4, -6}, "menu_title", kTitleFont, kTitleShadow, 1);
    label(scene, title.transform(), kTitleAt, "menu_title", kTitleFont, kWhite, 2);
    label(scene, title.transform(), kSubtitleAt, "menu_subtitle", kSubtitleFont, kSoftWhite, 2);

    GameObject& buttons = node(scene, "Bouton Selection", &root, {640, 300});
    buttons.addComponent<MenuType>();
    for (const ModeButton& m : kModes) {
        // The two labels below carry the texts, since a mode has a large title and a small hint
        // where a button takes a single caption.
        GameObject& b = button(scene, m.name, buttons.transform(), m.at, kModeSize, m.fill, "", 0, kWhite);
        b.tag = m.tag;
        label(scene, b.transform(), m.at + Vec2{0, kModeTitleAbove}, m.title, kModeFont, kWhite, 3, kModeSize.x - 30);
        label(scene, b.transform(), m.at - Vec2{0, kModeHintBelow}, m.hint, kModeHintFont, kWhite, 3, kModeSize.x - 30);
    }
    // Each figure gets a holder at the same pixel position, so that the MenuType sits on the
    // holder and not on the figure's own parts.
    for (auto [name, at, red] : {std::tuple{"Player Gauche IMAGE", kModeFigureLeft, false},
                                 std::tuple{"Player Droite IMAGE", kModeFigureRight, true}}) {
        GameObject& picture = node(scene, name, &root, at);
        picture.addComponent<MenuType>();
        menu_previews::figure(scene, picture.transform(), at, kModeFigureScale, red ? kRed : kBlue, red);
    }
}

// The object names of one side's panel. The outline name is used twice, for the figure's outline
// and for the toggle that stands for it, so a search by that name can meet either object.
struct SideNames {
    const char* panel;
    const char* weaponMinus;
    const char* weaponPlus;
    const char* weaponText;
    const char* skinMinus;
    const char* skinPlus;
    const char* accessMinus;
    const char* accessPlus;
    const char* figure;
    const char* outline;
    const char* lock;
    const char* unlock;
};
// The two sets don't follow one pattern (the red side has "WeaponRed-" but "skinY-" and "Stick
// Jaune"), so one side's name can't be worked out from the other's.
constexpr SideNames kBlueNames{"Player Gauche", "WeaponBlue-", "WeaponBlue+", "Text B weapon", "skinB-",
                               "skinB+", "accessB-", "accessB+", "Stick Bleu", "Outline Bleu",
                               "Verrou Bleu", "Unlock Bleu"};
constexpr SideNames kRedNames{"Player Droite", "WeaponRed-", "WeaponRed+", "Text R weapon", "skinY-",
                              "skinY+", "accessR-", "accessR+", "Stick Jaune", "Outline Rouge",
                              "Verrou Rouge", "Unlock Rouge"};

// A row of the side panel: arrows either side of a caption and a value.
// With a value, the caption is small above it; without, it fills the row.
void row(Scene& scene, Transform& panel, float x, float y, const char* minus, const char* plus,
         const std::string& captionKey, bool withValue) {
    // For the blue panel at x 215 the arrows stand at 75 and 355.
    arrow(scene, minus, panel, {x - kArrowReach, y}, false, kArrow);
    arrow(scene, plus, panel, {x + kArrowReach, y}, true, kArrow);
    if (withValue) {
        // The value itself is left to the caller, which places it kRowValueBelow under the row's
        // y: the weapon row at 370 has its caption at 390 and its value at 362.
        label(scene, panel, {x, y + kRowCaptionAbove}, captionKey, kRowCaptionFont, kSoftWhite, 3, kRowTextWidth);
    } else {
        label(scene, panel, {x, y}, captionKey, kRowValueFont, kSoftWhite, 3, kRowTextWidth);
    }
}

// Builds one side's panel. The figure comes first because the pictures, the skin swatch and the
// outline's tick all depend on it. The locks are handed to click, and the panel is switched off
// once it is complete.
void buildSidePanel(Scene& scene, Transform& root, MenuClick& click, bool red) {
    const SideNames& n = red ? kRedNames : kBlueNames;
    const float x = red ? kRedX : kBlueX;
    const Color side = red ? kRed : kBlue;
    GameObject& panel = menu_parts::panel(scene, n.panel, root, {x, kPanelCentreY}, kSidePanelSize);
    Transform& p = panel.transform();

    // The red header is a button named "AiLevel" with the player's text on order 4 over it; the
    // blue header is plain text in the side's colour.
    if (red) {
        GameObject& level = button(scene, "AiLevel", p, {x, kHeaderY}, kLevelSize, side, "", 0, kWhite);
        (void)level;
        text(scene, "Text Player2", p, {x, kHeaderY - 2}, kHeaderFont, kWhite, 4);
    } else {
        text(scene, "Text Player1", p, {x, kHeaderY - 2}, kHeaderFont, side, 3);
    }

    // The body is tinted white to begin with. The swatch point is where the skin row's value would
    // stand, y 290 - 8 = 282, so the swatch belongs to the figure's sprite though it appears in
    // the row.
    menu_previews::PreviewFigure figure =
        menu_previews::figure(scene, p, {x + kFigureAt.x, kFigureAt.y}, kFigureScale, kWhite, red,
                              Vec2{x, kSkinRowY - kRowValueBelow});
    // The figure is built with the same code for the mode choice, so the names that tell this
    // side's body and outline apart are set here.
    figure.body->gameObject().name = n.figure;
    figure.outline->gameObject().name = n.outline;
    // The weapons go on the figure's hand and the accessories on its head, so both need the figure
    // returned above.
    menu_previews::weaponPictures(scene, figure, red);
    menu_previews::accessoryPictures(scene, figure, red);

    row(scene, p, x, kWeaponRowY, n.weaponMinus, n.weaponPlus, "menu_weapon", true);
    text(scene, n.weaponText, p, {x, kWeaponRowY - kRowValueBelow}, kRowValueFont, kWhite, 3, kRowTextWidth);
    // No value text follows for the skin row, because the swatch fills that place. The accessory
    // row has no value at all, so its caption takes the middle of the row.
    row(scene, p, x, kSkinRowY, n.skinMinus, n.skinPlus, "menu_skin", true);
    row(scene, p, x, kAccessoryRowY, n.accessMinus, n.accessPlus, "menu_accessory", false);

    // Placed beside the figure's head area, 70 pixels right of the panel's centre, and on order 6
    // to lie over the figure.
    GameObject& lock = node(scene, n.lock, &p, {x + kLockAt.x, kLockAt.y});
    look(lock, menu_previews::padlock(kLockSize), 6);
    pressArea(lock, kLockSize);
    GameObject& unlock = button(scene, n.unlock, p, {x, kUnlock.at.y}, kUnlock.size, kPurple, "menu_unlock", kUnlock.font,
                                kWhite);
    (red ? click._lockRight : click._lockLeft) = &lock;
    (red ? click._btLockRight : click._btLockLeft) = &unlock;
    // Both stay hidden until they are switched on through the pointers just stored in click.
    lock.setActive(false);
    unlock.setActive(false);

    // The outline toggle: its name is the outline's, its look a checkbox of its own.
    const float y = kOutlineToggle.at.y;
    // This object only takes the press; everything visible is in its children.
    GameObject& toggle = node(scene, n.outline, &p, {x, y});
    pressArea(toggle, kOutlineToggle.size);
    GameObject& face = node(scene, "Outline Toggle", &toggle.transform(), {x, y});
    look(face, roundedRect(kOutlineToggle.size, 20, Color{1, 1, 1, 0.10f}), 2);
    // The caption is centred 35 pixels left of the middle, and its width is 300 - 70 - 36 - 20 =
    // 174. It therefore ends 52 pixels right of the middle, clear of the box that begins at 87.
    label(scene, toggle.transform(), {x - kCheckReach / 3, y}, "menu_outline", kOutlineToggle.font, kWhite, 3,
          kOutlineToggle.size.x - 2 * kCheckReach / 3 - kCheckSize.x - 20);
    GameObject& box = node(scene, "Outline Box", &toggle.transform(), {x + kCheckReach, y});
    look(box, roundedRect(kCheckSize, 8, kSoftWhite), 3);
    // A child of the box, on the order above it, so the tick is drawn over the box and goes with
    // it.
    GameObject& check = node(scene, "Outline Check", &box.transform(), {x + kCheckReach, y});
    look(check, menu_previews::checkMark(kCheckSize, kGreen), 4);
    // Ties the tick to the renderer of this side's outline, which is why the figure has to exist
    // before the toggle is built.
    check.addComponent<CopieSprite>().SpriteCopie = figure.outline;
    panel.setActive(false);
}

// The button and the joined marker share a parent that starts hidden. The marker is also hidden by
// itself, so showing the parent brings up the button alone.
void buildAddPlayer(Scene& scene, Transform& root) {
    GameObject& activation = node(scene, "Player Droite activation", &root, kAddPlayer.at);
    activation.addComponent<MenuType>();
    button(scene, "AddPlayer", activation.transform(), kAddPlayer.at, kAddPlayer.size, kRed, "menu_add_player",
           kAddPlayer.font, kWhite);
    // The marker's centre is at x 1170, 30 pixels past the button's right edge at 1140.
    GameObject& joined = node(scene, "Deuxieme Joueur", &activation.transform(), kAddPlayer.at + Vec2{170, 0});
    joined.addComponent<skip>();
    look(joined, Sprite().circle(units(14), kGreen), 4);
    joined.setActive(false);
    activation.setActive(false);
}

// An option row: the collider carries the name the press finds; each state is its own row look.
void option(Scene& scene, Transform& panel, float y, const char* pressName, const char* onName, const char* offName,
            const char* captionKey, const char* onKey, const char* offKey) {
    // One press object serves both states. The two looks lie exactly over each other, so which of
    // them shows is decided by switching their objects, not by changing a text or colour.
    GameObject& press = node(scene, pressName, &panel, {kCentreX, y});
    pressArea(press, kOptionSize);
    for (auto [name, key, on] : {std::tuple{onName, onKey, true}, std::tuple{offName, offKey, false}}) {
        GameObject& state = node(scene, name, &panel, {kCentreX, y});
        look(state, roundedRect(kOptionSize, 20, Color{1, 1, 1, 0.10f}), 2);
        // Left aligned from x 640 - 195 + 18 = 463. The width 390 - 92 - 36 = 262 stops the
        // caption at 725, short of the badge's left edge at 734.
        label(scene, state.transform(), {kCentreX - kOptionSize.x / 2 + kOptionInset, y}, captionKey, kOptionFont, kWhite, 3,
              kOptionSize.x - kBadgeSize.x - 2 * kOptionInset)
            .align = TextAlign::Left;
        // The badge's centre comes to 640 + 195 - 9 - 46 = 780, which leaves 9 pixels between the
        // badge and the row's right edge.
        Vec2 badgeAt{kCentreX + kOptionSize.x / 2 - kOptionInset / 2 - kBadgeSize.x / 2, y};
        GameObject& badge = node(scene, std::string(name) + " Badge", &state.transform(), badgeAt);
        // A corner radius of half the height makes the badge's ends round.
        look(badge, roundedRect(kBadgeSize, kBadgeSize.y / 2, on ? kGreen : kGrey), 3);
        label(scene, badge.transform(), badgeAt, key, kOptionFont, kWhite, 4, kBadgeSize.x - 10);
    }
}

void buildCentre(Scene& scene, Transform& root) {
    GameObject& centre = menu_parts::panel(scene, "Centre Go", root, {kCentreX, kPanelCentreY}, kCentrePanelSize);
    Transform& c = centre.transform();
    label(scene, c, {kCentreX, kHeaderY - 2}, "menu_arena", kHeaderFont, kGold, 3);
    // All the arena pictures are given the same place, between the two arrows.
    menu_previews::arenaPictures(scene, c, {kCentreX, kMapY});
    arrow(scene, "map-", c, {kCentreX - kMapArrowReach, kMapY}, false, kArrow);
    arrow(scene, "map+", c, {kCentreX + kMapArrowReach, kMapY}, true, kArrow);
    option(scene, c, kOptionY[0], "Coeur1", "Vie On", "Vie Off", "menu_health", "menu_on", "menu_off");
    option(scene, c, kOptionY[1], "randomSame Button", "randomSame On", "randomSame Off", "menu_same_weapon",
           "menu_on", "menu_off");
    // The hand uses the same two looks as an on/off option: left takes the green badge of "on",
    // right the grey one of "off".
    option(scene, c, kOptionY[2], "Left Handed Option", "Lefty", "Righty", "menu_hand", "menu_left", "menu_right");
    pulsingButton(scene, "Go", c, kGo.at, kGo.size, kGreen, "menu_go", kGo.font, kWhite);
    centre.setActive(false);
}

// A prompt's button: drawn over the prompt and found before the buttons that share its place.
void raiseAbove(GameObject& b) {
    // The order is added, not set, so the parts of the button keep their order among themselves:
    // one on 3 goes to 23, above the prompt's card on 20 and text on 21. Call this after the
    // button has all its children, since a label attached later would stay behind the card.
    for (auto* drawn : b.getComponentsInChildren<Drawable>()) drawn->sortingOrder += kPromptOrder;
    b.transform().setPosition(b.transform().position() + Vec3{0, 0, -1});
}

// Returns the prompt so that the caller can store it in MenuClick, which later shows it.
GameObject& buildQuitPrompt(Scene& scene, Transform& root) {
    GameObject& prompt = menu_parts::panel(scene, "Quit", root, kQuit.at, kQuit.size, true);
    // Only the panel's own renderers are set here; the text and the buttons get their orders
    // separately.
    for (auto* drawn : prompt.getComponents<SpriteRenderer>()) drawn->sortingOrder = kPromptOrder;
    label(scene, prompt.transform(), {640, 420}, "menu_quit", kQuit.font, kWhite, kPromptOrder + 1, kQuit.size.x - 40);
    raiseAbove(button(scene, "Quit Yes", prompt.transform(), kQuitYes.at, kQuitYes.size, kRed, "menu_yes", kQuitYes.font,
                      kWhite));
    raiseAbove(
        button(scene, "Quit No", prompt.transform(), kQuitNo.at, kQuitNo.size, kGrey, "menu_no", kQuitNo.font, kWhite));
    // Closing with the back key goes through the same OnQuitNo as a refusal. MenuClick is looked
    // up when the key is pressed and not captured, so nothing happens if there is none by then.
    auto& fullScreen = prompt.addComponent<FullScreenPanel>();
    fullScreen.kind = "quit";
    fullScreen.closeOnBack = [] {
        if (MenuClick* click = MenuClick::instance.get()) click->OnQuitNo();
    };
    prompt.setActive(false);
    return prompt;
}

// The consent panel shown once to players in the languages that need it, and the privacy button
// that opens it again once answered.
void buildConsent(Scene& scene, Transform& root) {
    // The privacy button hangs under the root and not under the consent panel, so each can be
    // shown while the other is hidden.
    GameObject& privacy = button(scene, "PrivacyButton", root, kPrivacy.at, kPrivacy.size, kGrey, "menu_privacy",
                                 kPrivacy.font, kWhite);
    privacy.setActive(false);
    GameObject& consent = menu_parts::panel(scene, "Gdp", root, kConsent.at, kConsent.size, true);
    for (auto* drawn : consent.getComponents<SpriteRenderer>()) drawn->sortingOrder = kPromptOrder;
    label(scene, consent.transform(), {640, 430}, "menu_consent", kConsent.font, kWhite, kPromptOrder + 1,
          kConsent.size.x - 40);
    GameObject& ok = button(scene, "Gdp OK", consent.transform(), kConsentOk.at, kConsentOk.size, kGreen, "menu_ok",
                            kConsentOk.font, kWhite);
    // Without the lift the button would be drawn behind the panel, which has just been put on
    // order 20.
    raiseAbove(ok);
    consent.setActive(false);
}

// A pointer pressing, with the click's rays around its tip when the menu's buttons sound and a
// stroke through it when they are silent.
SpritePtr clicksIcon(bool on) {
    auto icon = std::make_shared<Sprite>();
    icon->roundedBox(kClicksSize, 22, kClicksColor);
    // The pointer's tip is at (-8, 18), with the icon's centre as origin. The rays below start
    // about 9 pixels from that tip, so moving the tip means moving them as well.
    icon->polygon({{-8, 18}, {-8, -22}, {2, -13}, {10, -32}, {18, -28}, {10, -10}, {22, -10}}, kIconInk);
    if (on) {
        icon->stroke({{-17, 27}, {-25, 35}}, 5, kIconInk);
        icon->stroke({{-8, 29}, {-8, 38}}, 5, kIconInk);
        icon->stroke({{-19, 18}, {-28, 18}}, 5, kIconInk);
    } else {
        icon->stroke({{-30, 30}, {30, -30}}, 6, kIconInk);
    }
    return icon;
}

// The switch of the menu's button sounds, and the switch's state, kept for the run. The switch
// belongs to the mode choice and goes with it.
void buildClickSounds(Scene& scene, GameObject& modeChoice) {
    // Created at the top of the scene, not under the mode choice, and only if no instance exists,
    // so a menu built again keeps the current setting.
    if (!AudioControl::Instance) scene.createObject("AudioControl").addComponent<AudioControl>();
    // The canvas is a child of the mode choice, so hiding that screen hides the switch as well.
    GameObject& screen = scene.createObject("Menu Canvas", &modeChoice.transform());
    screen.addComponent<Canvas>();
    // Anchored to the upper right corner by {1, 1}; the negative offsets lead left and down from
    // there.
    GameObject& clicks = ui_parts::element(scene, "ButtonSounds", screen.transform(), {1, 1}, kClicksSize, kClicksAt);
    clicks.addComponent<UiImage>();
    auto& toggle = clicks.addComponent<buttongSoundControl>();
    // Both icons are drawn once here, and the switch holds the two sprites for its on and off
    // states.
    toggle.sprOn = clicksIcon(true);
    toggle.sprOff = clicksIcon(false);
}

// A short dim between the menu's screens (the fight scene under the menu brings the fade to black).
void buildFlash(Scene& scene) {
    GameObject& flash = scene_basics::screenCover(scene, "Flash", kFlash);
    auto& dim = flash.addComponent<transitionInScene>();
    dim.SpeedTrans = kFlashSpeed;
    // The cover has to work again at each change of screen, so it isn't limited to a single run.
    dim.OneTime = false;
}

}  // namespace

void buildMenuScene(Scene& scene) {
    // Has to come first: the camera and the fight's canvas looked up below are made by it.
    buildGamePlayScene(scene);

    // The arena stays still behind the menu: a fixed camera, no fight controls or score.
    GameObject& cameraObject = *scene.findIncludingInactive("Main Camera");
    // "Main Camera" and its Camera are required here, whereas the follow component, the audio
    // source and the fight's canvas may each be absent.
    Camera* camera = cameraObject.getComponent<Camera>();
    if (auto* follow = cameraObject.getComponent<cameraDualJoystick>()) follow->setEnabled(false);
    // Only x and y are replaced; the camera keeps its own depth.
    cameraObject.transform().setPosition(Vec3{kCameraAt, cameraObject.transform().position().z});
    camera->size = kCameraSize;
    if (!cameraObject.getComponent<AudioSource>()) cameraObject.addComponent<AudioSource>();
    if (GameObject* fightControls = scene.find("Canvas")) fightControls->setActive(false);

    GameObject& root = scene.createObject("Menu");
    // Added before any panel is built, because the side panels write their lock objects into it.
    auto& click = root.addComponent<MenuClick>();
    click._lockFace = kLockedFaces;
    buildModeChoice(scene, root.transform());
    // Looked up by the name given in buildModeChoice, so renaming the group there means changing
    // it here too.
    click.menuView = scene.find("Bouton Selection");
    buildSidePanel(scene, root.transform(), click, false);
    buildSidePanel(scene, root.transform(), click, true);
    buildAddPlayer(scene, root.transform());
    buildCentre(scene, root.transform());
    buildOnlinePanels(scene, root.transform());
    click.quitPrompt = &buildQuitPrompt(scene, root.transform());
    buildConsent(scene, root.transform());
    // Uses menuView, so it must follow the lookup above.
    buildClickSounds(scene, *click.menuView);
    buildFlash(scene);
}

}  // namespace ka
