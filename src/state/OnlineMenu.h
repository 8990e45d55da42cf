#pragma once
#include <array>
#include <string>
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "state/OnlineLobby.h"

namespace ka {

class GameManager;
class GameObject;
class TextLabel;

// The menu's online play: the ONLINE mode opens a choice of hosting or joining. A host makes its
// choices on the two-player screen; its "Go" offers the game and shows where the friend can reach
// it while it waits. A joiner picks a game found on the local network or types an address (or,
// through a relay, the host's room code). The menu only asks and shows (OnlineLobby); the way
// back, cancelling included, is the home button's.
class OnlineMenu : public Behaviour {
public:
    static inline Ref<OnlineMenu> instance;
    static constexpr std::size_t kListedGames = 3;
    static constexpr std::size_t kAddressLines = 3;
    static constexpr std::size_t kMostTyped = 40;

    // The three panels, each a MenuType.
    Ref<GameObject> choice;
    Ref<GameObject> hostPanel;
    Ref<GameObject> joinPanel;
    // The host's: where it can be reached, the room code, how it goes.
    Ref<TextLabel> hostPrompt;
    std::array<Ref<TextLabel>, kAddressLines> hostAddresses;
    Ref<TextLabel> hostStatus;
    // What a failure concerns (an address, a code), on a line of its own under the status.
    Ref<TextLabel> hostDetail;
    // The joiner's: the games found (a button each; all of it hidden through a relay), the typed
    // text, how it goes.
    Ref<GameObject> lanList;
    std::array<Ref<GameObject>, kListedGames> gameButtons;
    std::array<Ref<TextLabel>, kListedGames> gameNames;
    Ref<GameObject> noGames;
    Ref<TextLabel> typedPrompt;
    Ref<TextLabel> typed;
    // Keys on the screen for the typed text (a phone has no keyboard), shown by a press on it.
    Ref<GameObject> keypad;
    Ref<TextLabel> joinStatus;
    Ref<TextLabel> joinDetail;

    void awake() override;
    void frame() override;
    void onDisable() override;
    void onDestroy() override;

    // The mode button, and the choice's two buttons.
    void OnOnlineClick(GameManager& state);
    void OnHostClick(GameManager& state);
    void OnJoinClick(GameManager& state);
    // The host's "Go": offers the game of the state's choices.
    void offer(GameManager& state);
    void OnGameClick(std::size_t listed);
    void OnJoinGoClick();
    void OnTypedClick();
    // A key of the keypad: a character, '\b' to rub one out, '\n' to put the keypad away.
    void OnKeypadKey(char key);

    // What a host's choices put in the run header: the arena, both weapons, the health bars.
    static OnlineLobby::Fields hostFields(const GameManager& state);
    // The typed text after a key; relayed: room codes are upper case.
    static std::string typedAfter(std::string text, const std::string& keyName, bool relayed);

private:
    void showPanel(GameManager& state, const Ref<GameObject>& panel);
    void takeKeys();
    void takePageText(bool joining);
    void showHost(const OnlineLobby::Status& status);
    void showJoin(const OnlineLobby::Status& status);
    void showStatus(const OnlineLobby::Status& status, const char* waitingKey, const Ref<TextLabel>& line,
                    const Ref<TextLabel>& detail) const;

    std::string typed_;
    bool pageTyping_ = false;
};

}  // namespace ka
