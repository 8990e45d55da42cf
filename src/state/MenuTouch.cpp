/*
 * Turns a press on a menu object into a call on the game state, the online menu or the menu's
 * click handler. A table pairs an object's name or tag with a plain function; dispatching takes
 * the first row that matches and runs its function with the game state. The question whether an
 * object reacts goes through the same search, so the two cannot disagree about which objects have
 * a row. Conditions such as a running transition are tested inside a row's function, after the
 * match.
 */
#include "state/MenuTouch.h"

#include <string_view>
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"
#include "state/MenuClick.h"
#include "state/OnlineMenu.h"
#include "weapons/accessories/SkinBleu.h"
#include "weapons/accessories/SkinRouge.h"

namespace ka {
namespace {

using Action = void (*)(GameManager&);

// Action is a plain function pointer, so a row can hold a captureless lambda or an instance of a
// function template, but no data for it. What varies between similar buttons, such as a keypad
// character, is therefore a template argument.
struct Row {
    bool byTag;
    std::string_view key;
    Action action;
};

// The skin bit of the accessory drawn on that side's preview (bit 0 when none is drawn).
template <class Accessory>
int drawnSkinBit(Scene& scene) {
    // The first accessory with an active, enabled sprite decides. UnlockNum is a bit position: 3
    // gives 1 << 3 = 8.
    for (Accessory* accessory : scene.findAll<Accessory>()) {
        auto* sprite = accessory->gameObject().template getComponent<SpriteRenderer>();
        if (sprite && sprite->isActiveAndEnabled()) return 1 << accessory->UnlockNum;
    }
    return 1;
}

// Logs whether the drawn skin is owned; it unlocks nothing. SkinNumber is a set of bits: with 9
// (bits 0 and 3), UnlockNum 3 tests 9 & 8 and counts as owned, while UnlockNum 2 tests 9 & 4 and
// does not.
template <class Accessory>
void reportLock(GameManager& state) {
    state.playClick();
    bool owned = (state.SkinNumber & drawnSkinBit<Accessory>(state.scene())) != 0;
    Log::info(owned ? "SKIN déja possédé" : "Skin déverrouillé");
}

// The outline is passed by reference to a field of the game state, so the flip is kept there after
// the call.
void toggleOutline(GameManager& state, bool& outline) {
    state.ResetMenuScreen = true;
    outline = !outline;
    state.playClick();
}

void showConsentPanel(GameManager& state) {
    // The search has to include inactive sprites, since accepting switches the panel off. It does
    // not stop at the first match, so several objects named "Gdp" open together.
    for (SpriteRenderer* sprite : state.scene().findAll<SpriteRenderer>(true)) {
        if (sprite->gameObject().name == "Gdp") sprite->gameObject().setActive(true);
    }
}

// The consent panel's answer is stored once; the privacy button opens the panel again.
void acceptConsent(GameManager& state) {
    state.engine().settings().setInt("Eu", 1);
    for (SpriteRenderer* sprite : state.scene().findAll<SpriteRenderer>(true)) {
        if (sprite->gameObject().name == "Gdp") sprite->gameObject().setActive(false);
    }
    state.playClick();
}

// Takes a member pointer so that one null check serves both buttons of the quit prompt; without a
// MenuClick the press does nothing.
void onMenuClick(void (MenuClick::*action)()) {
    if (MenuClick* click = MenuClick::instance.get()) (click->*action)();
}

// For online actions that take the game state; those without an argument have their own lambdas in
// the table.
template <auto action>
void onOnline(GameManager& state) {
    if (OnlineMenu* online = OnlineMenu::instance.get()) (online->*action)(state);
}

template <char key>
void onKeypad(GameManager&) {
    if (OnlineMenu* online = OnlineMenu::instance.get()) online->OnKeypadKey(key);
}

// The index counts from zero: "Online Game 1" asks for entry 0. OnGameClick checks it against the
// games found at that moment.
template <std::size_t listed>
void onListedGame(GameManager&) {
    if (OnlineMenu* online = OnlineMenu::instance.get()) online->OnGameClick(listed);
}

// Keys are compared whole, so "Online" does not catch "Online Host". Order matters where an object
// fits two rows: one tagged "home" and named "Go" goes home, because that row comes first. The
// mode buttons drop a press while transitions are not idle; Fight, Watch and Online also need
// CharCustomize to be off.
constexpr Row kRows[] = {
    {false, "Verrou Bleu", reportLock<SkinBleu>},
    {false, "Verrou Rouge", reportLock<SkinRouge>},
    {false, "Coeur1", [](GameManager& s) { s.OnHealthClick(); }},
    {false, "Coeur2", [](GameManager& s) { s.OnHealthClick(); }},
    {false, "AiLevel", [](GameManager& s) { s.OnAiLevelClick(); }},
    {false, "PrivacyButton", showConsentPanel},
    {false, "Outline Bleu", [](GameManager& s) { toggleOutline(s, s.Outline1); }},
    {false, "Outline Rouge", [](GameManager& s) { toggleOutline(s, s.Outline2); }},
    {false, "randomSame Button", [](GameManager& s) { s.OnRandomClick(); }},
    {false, "Left Handed Option", [](GameManager& s) { s.OnHandClick(); }},
    {false, "map+", [](GameManager& s) { if (!s.Survival) s.OnMapNext(); }},
    {false, "map-", [](GameManager& s) { if (!s.Survival) s.OnMapBack(); }},
    {false, "accessB+", [](GameManager& s) { s.OnCustomNext(); }},
    {false, "accessB-", [](GameManager& s) { Log::info("00000000"); s.OnCustomPrev(); }},
    {false, "accessR+", [](GameManager& s) { s.OnCustomNextRed(); }},
    {false, "accessR-", [](GameManager& s) { s.OnCustomPrevRed(); }},
    {false, "AddPlayer", [](GameManager& s) { s.OnAddPlayerClick(); }},
    {false, "Fight", [](GameManager& s) { if (s.transitionsIdle() && !s.CharCustomize) s.OnSurvivalClick(); }},
    {false, "WeaponBlue-", [](GameManager& s) { s.OnWeaponPrev(); }},
    {false, "WeaponBlue+", [](GameManager& s) { s.OnWeaponNext(); }},
    {false, "WeaponRed-", [](GameManager& s) { s.OnWeaponPrevRed(); }},
    {false, "WeaponRed+", [](GameManager& s) { s.OnWeaponNextRed(); }},
    {true, "home", [](GameManager& s) { s.OnHomeClick(); }},
    {true, "son", [](GameManager& s) { Log::info(" hit"); s.OnSoundClick(); }},
    {true, "Player1", [](GameManager& s) { if (s.transitionsIdle()) s.OnSinglePlayClick(); }},
    {true, "Player2", [](GameManager& s) { if (s.transitionsIdle()) s.OnMultiplayClick(); }},
    {false, "Watch", [](GameManager& s) { if (s.transitionsIdle() && !s.CharCustomize) s.OnWatchClick(); }},
    {false, "Online", [](GameManager& s) { if (s.transitionsIdle() && !s.CharCustomize) onOnline<&OnlineMenu::OnOnlineClick>(s); }},
    {false, "Online Host", onOnline<&OnlineMenu::OnHostClick>},
    {false, "Online Join", onOnline<&OnlineMenu::OnJoinClick>},
    {false, "Online Game 1", onListedGame<0>},
    {false, "Online Game 2", onListedGame<1>},
    {false, "Online Game 3", onListedGame<2>},
    {false, "Online Join Go", [](GameManager&) { if (OnlineMenu* o = OnlineMenu::instance.get()) o->OnJoinGoClick(); }},
    {false, "Online Typed", [](GameManager&) { if (OnlineMenu* o = OnlineMenu::instance.get()) o->OnTypedClick(); }},
    {false, "Online Key 1", onKeypad<'1'>},
    {false, "Online Key 2", onKeypad<'2'>},
    {false, "Online Key 3", onKeypad<'3'>},
    {false, "Online Key 4", onKeypad<'4'>},
    {false, "Online Key 5", onKeypad<'5'>},
    {false, "Online Key 6", onKeypad<'6'>},
    {false, "Online Key 7", onKeypad<'7'>},
    {false, "Online Key 8", onKeypad<'8'>},
    {false, "Online Key 9", onKeypad<'9'>},
    {false, "Online Key 0", onKeypad<'0'>},
    {false, "Online Key .", onKeypad<'.'>},
    {false, "Online Key :", onKeypad<':'>},
    {false, "Online Key Backspace", onKeypad<'\b'>},
    {false, "Online Key OK", onKeypad<'\n'>},
    {false, "Online Cancel", [](GameManager& s) { s.OnHomeClick(); }},
    {false, "Go", [](GameManager& s) { s.OnGoClick(); }},
    {false, "Weaponize", [](GameManager& s) { s.OnWeaponizeClick(); }},
    {false, "skinB+", [](GameManager& s) { s.OnColorNext(); }},
    {false, "skinB-", [](GameManager& s) { s.OnColorPrev(); }},
    {false, "skinY+", [](GameManager& s) { s.OnColorNextRed(); }},
    {false, "skinY-", [](GameManager& s) { s.OnColorPrevRed(); }},
    // The menu's own buttons beyond the game state's: unlocking by video and the quit prompt.
    {false, "Unlock Bleu", [](GameManager&) { if (MenuClick* c = MenuClick::instance.get()) c->UnlockSkinFace(1); }},
    {false, "Unlock Rouge", [](GameManager&) { if (MenuClick* c = MenuClick::instance.get()) c->UnlockSkinFace(0); }},
    {false, "Gdp OK", acceptConsent},
    {false, "Quit Yes", [](GameManager&) { onMenuClick(&MenuClick::OnQuitYes); }},
    {false, "Quit No", [](GameManager&) { onMenuClick(&MenuClick::OnQuitNo); }},
};

// The pointer refers to a row of the static table, so it stays valid; null means that the object
// has no row.
const Row* rowFor(const GameObject& object) {
    for (const Row& row : kRows) {
        if ((row.byTag ? object.tag : object.name) == row.key) return &row;
    }
    return nullptr;
}

}  // namespace

void MenuTouch::dispatch(GameManager& state, GameObject& pressed) {
    if (const Row* row = rowFor(pressed)) row->action(state);
}

// Looks at the table alone: "Fight" answers true even while a transition makes its action do
// nothing.
bool MenuTouch::handles(const GameObject& object) { return rowFor(object) != nullptr; }

}  // namespace ka
