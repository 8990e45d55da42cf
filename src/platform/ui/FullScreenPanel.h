#pragma once
#include <functional>
#include <string>
#include "platform/Behaviour.h"

namespace ka {

// Marks an object as a panel over the whole screen (an ad, a popup, the pause screen). While one
// shows, the game under it stands still: no physics step runs, presses reach only what lies in a
// shown panel, and the back key answers the panel shown last. The engine keeps the list
// (PanelTracker); a panel is shown while this component is live.
class FullScreenPanel : public Behaviour {
public:
    // What the report calls it: "interstitial", "pause" ...
    std::string kind;
    // What the back key does to it; empty when it cannot be closed that way (the key then does
    // nothing at all).
    std::function<void()> closeOnBack;
    // When nobody can press anything (headless runs, tests): the panel closes itself, as the back
    // key would, once it has shown this long; 0 leaves it up until something closes it.
    float closesItselfAfterSeconds = 0;
    static inline bool nobodyPresses = true;

    void onEnable() override;
    void frame() override;
    void onDisable() override;
    void onDestroy() override;

private:
    float shownSeconds_ = 0;
};

}  // namespace ka
