#pragma once
#include <bitset>
#include <string>
#include <string_view>

namespace ka {

// A key of the keyboard, by its place (a scan code: the same key whatever the layout).
using KeyCode = int;

// Which keys are held this frame and which went down in it. Key events queue up between frames
// and count from the next beginFrame(), like touches.
class Keys {
public:
    static constexpr KeyCode kNone = 0;
    static constexpr int kCount = 512;

    void setDown(KeyCode key, bool down);
    void beginFrame();
    // Lets go of every key (focus lost: their ups will never come).
    void releaseAll();

    bool held(KeyCode key) const { return valid(key) && held_[key]; }
    bool wentDown(KeyCode key) const { return valid(key) && wentDown_[key]; }
    bool anyHeld() const { return held_.any(); }
    // While a text field takes the keys, they type: nothing else answers them (the sticks, the
    // desktop's own keys).
    void setTyping(bool typing) { typing_ = typing; }
    bool typing() const { return typing_; }

    // "W", "Up", "F1", "Keypad 8" ...; kNone for a name no key has.
    static KeyCode fromName(std::string_view name);
    static std::string name(KeyCode key);

private:
    static bool valid(KeyCode key) { return key > 0 && key < kCount; }

    std::bitset<kCount> held_, wentDown_, pendingHeld_, pendingDown_;
    bool typing_ = false;
};

}  // namespace ka
