/*
 * Builds the screens of online play: the choice between hosting and joining, the host's wait, and
 * the join screen with its keypad. One OnlineMenu component is made first, and each builder stores
 * in it the panels and texts that change while the menu runs; buttons with fixed captions are
 * known by their names alone. Each panel is switched off once it is complete. The panels hang
 * under the menu's root beside the component's own object, so hiding them leaves the component
 * active.
 */
#include "content/OnlinePanels.h"

#include <string>
#include "content/MenuParts.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Drawable.h"
#include "platform/render/TextLabel.h"
#include "state/OnlineMenu.h"

namespace ka {
namespace {

using namespace menu_parts;

constexpr Color kField{0.93f, 0.95f, 1.0f};

// A captioned piece: its centre, its size and its caption's font, in pixels.
struct Piece {
    Vec2 at;
    Vec2 size;
    float font;
};

constexpr float kCentreX = 640;
constexpr Vec2 kCardAt{640, 340};
// The card covers x 200 to 1080 and y 70 to 610; the positions below are screen pixels chosen to
// fall inside it.
constexpr Vec2 kCardSize{880, 540};
constexpr float kHeadingY = 568;
constexpr float kHeadingFont = 40;
constexpr float kLineFont = 24;
constexpr float kLineBox = 800;
constexpr Piece kCancel{{640, 118}, {260, 68}, 28};

// --- the choice ---
constexpr Piece kChoiceButtons[] = {{{430, 370}, {380, 170}, 40}, {{850, 370}, {380, 170}, 40}};
// Measured from the button's centre at y 370: the title stands at 388 and the hint at 330.
constexpr float kChoiceHintBelow = 40;
constexpr float kChoiceHintFont = 22;
constexpr float kChoiceTitleAbove = 18;
constexpr float kNoteY = 230;

// --- the host's wait ---
constexpr float kPromptY = 490;
// One height for each of OnlineMenu::kAddressLines, which indexes this table; raising that count
// needs more entries here.
constexpr float kAddressY[] = {428, 374, 320};
constexpr float kAddressFont = 40;
constexpr float kStatusY = 236;
constexpr float kDetailBelow = 30;
constexpr float kDetailFont = 20;

// --- joining ---
constexpr float kFoundY = 510;
// Indexed up to OnlineMenu::kListedGames, so the table must have at least that many heights.
constexpr float kGameY[] = {458, 404, 350};
constexpr Vec2 kGameSize{700, 48};
constexpr float kGameFont = 24;
constexpr float kTypePromptY = 292;
// The field covers x 300 to 840 and the join button 860 to 1060, so they share a line with 20
// pixels between them.
constexpr Piece kTyped{{570, 240}, {540, 58}, 30};
constexpr Piece kJoinGo{{960, 240}, {200, 62}, 28};
constexpr float kJoinStatusY = 196;
// The keypad, over the list of games: two rows of seven keys on a card of its own.
constexpr Vec2 kKeypadAt{640, 404};
// Covers y 316 to 492, enough to hide the three game rows (326 to 482) while the prompt and the
// typed text below stay in view.
constexpr Vec2 kKeypadSize{760, 176};
constexpr Vec2 kKeySize{90, 62};
constexpr float kKeyPitch = 102;
constexpr float kKeyRowY[] = {442, 366};
constexpr float kKeyFont = 30;
constexpr Color kKeypadCard{0.08f, 0.10f, 0.18f, 1};
constexpr Color kKey{0.30f, 0.33f, 0.44f};
// Used as the card's order and added to the keys' orders, so a caption on 3 is drawn on 9, above
// the card on 6.
constexpr int kKeypadOrder = 6;
// Each key's name ends with what it types; its caption is that, or its own sign.
struct KeypadKey {
    const char* name;
    const char* caption;
};
constexpr KeypadKey kKeypadKeys[2][7] = {
    {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}, {"7", "7"}},
    {{"8", "8"}, {"9", "9"}, {"0", "0"}, {".", "."}, {":", ":"}, {"Backspace", "\u232B"}, {"OK", ""}},
};

GameObject& card(Scene& scene, Transform& root, const char* name, const char* headingKey) {
    GameObject& panel = menu_parts::panel(scene, name, root, kCardAt, kCardSize);
    label(scene, panel.transform(), {kCentreX, kHeadingY}, headingKey, kHeadingFont, kGold, 3, kCardSize.x - 60);
    return panel;
}

// The three panels each get a button of this same name, so a press on it says nothing about which
// panel it came from.
void cancelButton(Scene& scene, GameObject& panel) {
    button(scene, "Online Cancel", panel.transform(), kCancel.at, kCancel.size, kGrey, "menu_cancel", kCancel.font, kWhite);
}

void buildChoice(Scene& scene, Transform& root, OnlineMenu& menu) {
    GameObject& panel = card(scene, root, "Online Choice", "menu_online");
    const char* names[] = {"Online Host", "Online Join"};
    const char* titles[] = {"online_host", "online_join"};
    const char* hints[] = {"online_host_hint", "online_join_hint"};
    // The three name arrays and kChoiceButtons run in step: index 0 is hosting on the left, 1 is
    // joining on the right.
    for (int i = 0; i < 2; ++i) {
        const Piece& p = kChoiceButtons[i];
        GameObject& b = button(scene, names[i], panel.transform(), p.at, p.size, kTeal, "", 0, kWhite);
        label(scene, b.transform(), p.at + Vec2{0, kChoiceTitleAbove}, titles[i], p.font, kWhite, 3, p.size.x - 30);
        label(scene, b.transform(), p.at - Vec2{0, kChoiceHintBelow}, hints[i], kChoiceHintFont, kWhite, 3, p.size.x - 30);
    }
    label(scene, panel.transform(), {kCentreX, kNoteY}, "online_note", kLineFont, kSoftWhite, 3, kLineBox);
    cancelButton(scene, panel);
    menu.choice = &panel;
    panel.setActive(false);
}

void buildHost(Scene& scene, Transform& root, OnlineMenu& menu) {
    GameObject& panel = card(scene, root, "Online Host Panel", "online_host_title");
    Transform& p = panel.transform();
    menu.hostPrompt = &text(scene, "Online Host Prompt", p, {kCentreX, kPromptY}, kLineFont + 2, kSoftWhite, 3, kLineBox);
    // The object names count from 1 while the array counts from 0. The lines are kept by pointer,
    // so their texts can be filled in later.
    for (std::size_t i = 0; i < OnlineMenu::kAddressLines; ++i) {
        menu.hostAddresses[i] = &text(scene, "Online Address " + std::to_string(i + 1), p, {kCentreX, kAddressY[i]},
                                      kAddressFont, kWhite, 3, kLineBox);
    }
    menu.hostStatus = &text(scene, "Online Host Status", p, {kCentreX, kStatusY}, kLineFont, kGold, 3, kLineBox);
    menu.hostDetail = &text(scene, "Online Host Detail", p, {kCentreX, kStatusY - kDetailBelow}, kDetailFont, kSoftWhite, 3,
                            kLineBox);
    cancelButton(scene, panel);
    menu.hostPanel = &panel;
    panel.setActive(false);
}

// Drawn over the list of games; found before what lies under it.
void raise(GameObject& object, int by) {
    // Reaches only the children that exist at the time of the call, so captions have to be
    // attached before it.
    for (auto* drawn : object.getComponentsInChildren<Drawable>()) drawn->sortingOrder += by;
    object.transform().setPosition(object.transform().position() + Vec3{0, 0, -1});
}

void buildKeypad(Scene& scene, Transform& panel, OnlineMenu& menu) {
    GameObject& keypad = node(scene, "Online Keypad", &panel, kKeypadAt);
    look(keypad, roundedRect(kKeypadSize, 24, kKeypadCard), kKeypadOrder);
    // The whole card takes presses, so one that lands between two keys doesn't reach a game's
    // button underneath.
    pressArea(keypad, kKeypadSize);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 7; ++column) {
            const KeypadKey& key = kKeypadKeys[row][column];
            // Column 3 is the middle one: columns 0, 3 and 6 come to x 334, 640 and 946. The pitch
            // of 102 leaves 12 pixels between keys 90 wide.
            Vec2 at{kKeypadAt.x + (column - 3) * kKeyPitch, kKeyRowY[row]};
            bool ok = std::string(key.name) == "OK";
            GameObject& b = button(scene, std::string("Online Key ") + key.name, keypad.transform(), at, kKeySize,
                                   ok ? kGreen : kKey, ok ? "menu_ok" : "", kKeyFont, kWhite);
            // The signs are written straight into the text because they aren't text keys; only OK
            // takes its caption from one.
            if (!ok) text(scene, "Online Key Caption", b.transform(), at, kKeyFont, kWhite, 3, kKeySize.x - 10).text = key.caption;
            // Comes after the caption so that it is lifted too. The step forward is relative to
            // the card, so the keys stay in front when the card itself is moved below.
            raise(b, kKeypadOrder);
        }
    }
    // The card itself stands in front of the games' buttons, the keys in front of the card.
    keypad.transform().setPosition(keypad.transform().position() + Vec3{0, 0, -1});
    menu.keypad = &keypad;
    keypad.setActive(false);
}

void buildJoin(Scene& scene, Transform& root, OnlineMenu& menu) {
    GameObject& panel = card(scene, root, "Online Join Panel", "online_join");
    Transform& p = panel.transform();
    // Groups the heading, the game rows and the "looking" line, so the whole list can be switched
    // through one pointer while the typed address stays.
    GameObject& list = node(scene, "Online Found", &p, {kCentreX, kFoundY});
    Transform& l = list.transform();
    menu.lanList = &list;
    label(scene, l, {kCentreX, kFoundY}, "online_found_games", kLineFont, kSoftWhite, 3, kLineBox);
    for (std::size_t i = 0; i < OnlineMenu::kListedGames; ++i) {
        Vec2 at{kCentreX, kGameY[i]};
        GameObject& game = button(scene, "Online Game " + std::to_string(i + 1), l, at, kGameSize, kTeal, "", 0, kWhite);
        menu.gameButtons[i] = &game;
        menu.gameNames[i] = &text(scene, "Online Game Text", game.transform(), at, kGameFont, kWhite, 3, kGameSize.x - 30);
        // A row stays hidden until there is a game to show in it; its text is a child and goes
        // with it.
        game.setActive(false);
    }
    // Takes the place of the middle row, y 404, which the second game's button also uses.
    GameObject& looking = node(scene, "Online Looking", &l, {kCentreX, kGameY[1]});
    label(scene, looking.transform(), {kCentreX, kGameY[1]}, "online_looking", kLineFont, kSoftWhite, 3, kLineBox);
    menu.noGames = &looking;
    menu.typedPrompt = &text(scene, "Online Type Prompt", p, {kCentreX, kTypePromptY}, kLineFont, kSoftWhite, 3, kLineBox);
    GameObject& field = node(scene, "Online Typed", &p, kTyped.at);
    look(field, roundedRect(kTyped.size, 14, kField), 2);
    pressArea(field, kTyped.size);
    constexpr float kInset = 18;
    // Left aligned from x 570 - 270 + 18 = 318 and 504 wide, so the text keeps 18 pixels from both
    // ends of the field.
    menu.typed = &text(scene, "Online Typed Text", field.transform(), kTyped.at - Vec2{kTyped.size.x / 2 - kInset, 0},
                       kTyped.font, kInk, 3, kTyped.size.x - 2 * kInset);
    menu.typed->align = TextAlign::Left;
    button(scene, "Online Join Go", p, kJoinGo.at, kJoinGo.size, kGreen, "menu_join", kJoinGo.font, kWhite);
    menu.joinStatus = &text(scene, "Online Join Status", p, {kCentreX, kJoinStatusY}, kLineFont, kGold, 3, kLineBox);
    menu.joinDetail = &text(scene, "Online Join Detail", p, {kCentreX, kJoinStatusY - kDetailBelow}, kDetailFont, kSoftWhite,
                            3, kLineBox);
    cancelButton(scene, panel);
    // The keypad is a child of the join panel, so it can't remain on screen once that panel is
    // hidden.
    buildKeypad(scene, p, menu);
    menu.joinPanel = &panel;
    panel.setActive(false);
}

}  // namespace

void buildOnlinePanels(Scene& scene, Transform& root) {
    GameObject& holder = scene.createObject("Online Menu", &root);
    // The builders fill this one component by reference, so it has to exist before the first of
    // them runs.
    auto& menu = holder.addComponent<OnlineMenu>();
    buildChoice(scene, root, menu);
    buildHost(scene, root, menu);
    buildJoin(scene, root, menu);
}

}  // namespace ka
