/*
 * Drives the menu's online panels between the player and the lobby. Clicks switch panels and ask
 * the lobby to host or join; each frame then reads the lobby's status back and writes it to the
 * labels of the panel that shows. Keyboard, on-screen keypad, page text field and a picked game
 * all end in one typed text, which is what a join sends. Keyboard typing and the page field are
 * held just while the join panel is active, and are released when the component is disabled.
 */
#include "state/OnlineMenu.h"

#include <cctype>
#include <optional>
#include <vector>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PageTextField.h"
#include "platform/input/Input.h"
#include "platform/render/TextLabel.h"
#include "state/GameManager.h"
#include "text/ResourceManager.h"

namespace ka {
namespace {

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Called every frame for the visible panel, so a label is written only when its text differs.
void setText(const Ref<TextLabel>& label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

// The keys that type: what each adds to an address or a room code.
struct TypingKey {
    std::string name;
    KeyCode code;
};
const std::vector<TypingKey>& typingKeys() {
    // Built once, on the first call. A name that Keys does not know is left out, so the list holds
    // only codes that can be polled.
    static const std::vector<TypingKey> keys = [] {
        std::vector<std::string> names{"Backspace", "Return", "Keypad Enter", ".", "Keypad .", ";", "-", "Keypad -"};
        for (char c = '0'; c <= '9'; ++c) {
            names.emplace_back(1, c);
            names.push_back(std::string("Keypad ") + c);
        }
        for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
        std::vector<TypingKey> found;
        for (const std::string& name : names) {
            if (KeyCode code = Keys::fromName(name); code != Keys::kNone) found.push_back({name, code});
        }
        return found;
    }();
    return keys;
}

}  // namespace

void OnlineMenu::awake() { instance = this; }

// Once disabled, frame() no longer runs to notice that joining has ended, so typing mode and the
// page's field are given up here.
void OnlineMenu::onDisable() {
    engine().input().keys().setTyping(false);
    takePageText(false);
}

void OnlineMenu::onDestroy() {
    // Leaving the menu stops the looking for games. An offer or a join is called off by the home
    // button; a match that starts has taken its line before the menu goes.
    if (OnlineLobby* lobby = OnlineLobby::instance) lobby->lookForGames(false);
    if (pageTyping_) PageTextField::close();
}

// Fields travel as text, so flags become "true" or "false". Survival is fixed to false whatever
// the state holds: an online match is a duel.
OnlineLobby::Fields OnlineMenu::hostFields(const GameManager& state) {
    return {{"map", std::to_string(state.map)},
            {"weaponB", std::to_string(state.weaponB)},
            {"weaponR", std::to_string(state.weaponR)},
            {"HealthBar", state.HealthBar ? "true" : "false"},
            {"RandomSameWeapon", state.RandomSameWeapon ? "true" : "false"},
            {"Survival", "false"}};
}

// Works on key names, so every source of typing shares the same filter and length limit. A name
// that is not one character after its "Keypad " prefix is dropped, and a full text still accepts
// Backspace.
std::string OnlineMenu::typedAfter(std::string text, const std::string& keyName, bool relayed) {
    if (keyName == "Backspace") {
        if (!text.empty()) text.pop_back();
        return text;
    }
    // The prefix is seven characters long: "Keypad 5" becomes "5", and "Keypad Enter" becomes
    // "Enter", which the length test below rejects.
    std::string added = keyName.starts_with("Keypad ") ? keyName.substr(7) : keyName;
    // The semicolon key stands in for the colon before a port. With a relay the colon is then
    // dropped, being neither letter nor digit.
    if (added == ";") added = ":";
    if (added.size() != 1 || text.size() >= kMostTyped) return text;
    char c = added[0];
    // Room codes are letters and digits; host names are read in lower case.
    if (relayed && !std::isalnum(static_cast<unsigned char>(c))) return text;
    if (!relayed && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text + c;
}

void OnlineMenu::showPanel(GameManager& state, const Ref<GameObject>& panel) {
    state.leaveModeChoice();
    // Panels are told apart by the address of the Ref, so the argument must be one of the three
    // members themselves; a copy would hide them all.
    for (const Ref<GameObject>* each : {&choice, &hostPanel, &joinPanel}) setShown(*each, each == &panel);
    if (OnlineLobby* lobby = OnlineLobby::instance) lobby->lookForGames(panel == joinPanel);
}

void OnlineMenu::OnOnlineClick(GameManager& state) { showPanel(state, choice); }

// Opens no panel of its own: the host first makes its choices on the game's screen, and offer()
// shows the host panel later.
void OnlineMenu::OnHostClick(GameManager& state) {
    setShown(choice, false);
    state.OnOnlineHostClick();
}

void OnlineMenu::OnJoinClick(GameManager& state) {
    state.playClick();
    // Cleared before the panel shows, so the page's text field opens empty on the next frame.
    typed_.clear();
    setShown(keypad, false);
    showPanel(state, joinPanel);
}

void OnlineMenu::offer(GameManager& state) {
    showPanel(state, hostPanel);
    state.hideCustomisationPanels();
    if (OnlineLobby* lobby = OnlineLobby::instance) lobby->host(hostFields(state));
}

void OnlineMenu::OnGameClick(std::size_t listed) {
    OnlineLobby* lobby = OnlineLobby::instance;
    // The list can shrink between drawing and press, so the index is checked against its present
    // size.
    if (!lobby || listed >= lobby->games().size()) return;
    const OnlineLobby::Game& game = lobby->games()[listed];
    // The choice is copied into the typed text, so the panel shows what is being joined and Go can
    // try it again.
    typed_ = game.address + ":" + std::to_string(game.port);
    lobby->join(typed_);
}

void OnlineMenu::OnJoinGoClick() {
    if (OnlineLobby* lobby = OnlineLobby::instance; lobby && !typed_.empty()) lobby->join(typed_);
}

void OnlineMenu::OnTypedClick() {
    if (keypad) keypad->setActive(!keypad->activeSelf());
}

// OK here only puts the keypad away, while Return on a keyboard joins. The backspace character is
// turned into its key name because typedAfter works on names.
void OnlineMenu::OnKeypadKey(char key) {
    if (key == '\n') {
        setShown(keypad, false);
        return;
    }
    bool relayed = OnlineLobby::instance && OnlineLobby::instance->relayed();
    typed_ = typedAfter(typed_, key == '\b' ? std::string("Backspace") : std::string(1, key), relayed);
}

void OnlineMenu::takeKeys() {
    const Keys& keys = engine().input().keys();
    bool relayed = OnlineLobby::instance && OnlineLobby::instance->relayed();
    // Keys that go down in the same frame are taken in the list's order, not in the order they
    // were pressed.
    for (const TypingKey& key : typingKeys()) {
        if (!keys.wentDown(key.code)) continue;
        if (key.name == "Return" || key.name == "Keypad Enter") {
            OnJoinGoClick();
        } else {
            typed_ = typedAfter(typed_, key.name, relayed);
        }
    }
}

// A phone has no keys: while the join panel shows, a browser page offers a text field of its own
// for the phone's keyboard, and what is typed there is typed here.
void OnlineMenu::takePageText(bool joining) {
    bool relayed = OnlineLobby::instance && OnlineLobby::instance->relayed();
    // The field is opened and closed only when the joining state changes, although this runs every
    // frame.
    if (joining != pageTyping_) {
        pageTyping_ = joining;
        if (joining) {
            PageTextField::open(typed_, ResourceManager::GetString(relayed ? "online_type_room" : "online_type_address"));
        } else {
            PageTextField::close();
        }
    }
    std::optional<PageTextField::Typed> typed = joining ? PageTextField::take() : std::nullopt;
    if (!typed) return;
    // The page hands over its whole text, so it replaces the old one instead of adding to it. Each
    // character passes through typedAfter as a capital: "a" becomes "A", which stays for a room
    // code and turns back into "a" for an address.
    typed_.clear();
    // As the keys give it: a letter's key is its capital.
    for (char c : typed->text) typed_ = typedAfter(typed_, std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c)))), relayed);
    if (typed->submitted) OnJoinGoClick();
}

// Idle gives an empty line, and the detail is emptied unless the phase is Failed, so an earlier
// failure does not linger. Without a lobby the line says so whatever the status holds.
void OnlineMenu::showStatus(const OnlineLobby::Status& status, const char* waitingKey, const Ref<TextLabel>& line,
                            const Ref<TextLabel>& detail) const {
    std::string text;
    if (!OnlineLobby::instance) {
        text = ResourceManager::GetString("online_error_unavailable");
    } else if (status.phase == OnlineLobby::Phase::Waiting) {
        text = ResourceManager::GetString(waitingKey);
    } else if (status.phase == OnlineLobby::Phase::Failed) {
        text = ResourceManager::GetString(status.problemKey);
    }
    setText(line, text);
    setText(detail, status.phase == OnlineLobby::Phase::Failed ? status.detail : "");
}

void OnlineMenu::showHost(const OnlineLobby::Status& status) {
    std::vector<std::string> lines;
    bool room = OnlineLobby::instance && OnlineLobby::instance->relayed();
    setText(hostPrompt, ResourceManager::GetString(room ? "online_give_room" : "online_give_address"));
    if (!status.room.empty()) {
        lines.push_back(ResourceManager::GetString("online_room_code") + " " + status.room);
    } else {
        lines = status.addresses;
    }
    // Lines left over are blanked: two addresses leave the third label empty, and a fourth address
    // is not shown.
    for (std::size_t i = 0; i < kAddressLines; ++i) setText(hostAddresses[i], i < lines.size() ? lines[i] : "");
    showStatus(status, "online_waiting_for_player", hostStatus, hostDetail);
}

void OnlineMenu::showJoin(const OnlineLobby::Status& status) {
    OnlineLobby* lobby = OnlineLobby::instance;
    // Through a relay nothing is announced nearby: the room code is all there is.
    setShown(lanList, !(lobby && lobby->relayed()));
    std::size_t found = lobby ? lobby->games().size() : 0;
    // Button i shows entry i of the lobby's list, the same index that OnGameClick receives. Games
    // beyond kListedGames have no button.
    for (std::size_t i = 0; i < kListedGames; ++i) {
        setShown(gameButtons[i], i < found);
        if (i < found) {
            const OnlineLobby::Game& game = lobby->games()[i];
            setText(gameNames[i], game.name + "  " + game.address + ":" + std::to_string(game.port));
        }
    }
    setShown(noGames, found == 0);
    setText(typedPrompt, ResourceManager::GetString(lobby && lobby->relayed() ? "online_type_room" : "online_type_address"));
    // The caret blinks twice a second.
    bool caret = static_cast<long long>(engine().time() * 4) % 2 == 0;
    setText(typed, typed_ + (caret ? "_" : " "));
    showStatus(status, "online_connecting", joinStatus, joinDetail);
}

void OnlineMenu::frame() {
    // Static because status is held by reference and needs an object to refer to when there is no
    // lobby.
    static const OnlineLobby::Status kNone;
    const OnlineLobby::Status& status = OnlineLobby::instance ? OnlineLobby::instance->status() : kNone;
    if (hostPanel && hostPanel->activeSelf()) showHost(status);
    bool joining = joinPanel && joinPanel->activeSelf();
    engine().input().keys().setTyping(joining);
    takePageText(joining);
    if (joining) {
        // Keys are taken before the panel is drawn, so a typed character shows in the same frame.
        takeKeys();
        showJoin(status);
    }
}

}  // namespace ka
