/*
 * Gathers key changes in pending state, which beginFrame() publishes, so readers see one
 * unchanging picture between two calls.
 */
#include "platform/input/Keys.h"

#include <SDL.h>

namespace ka {

void Keys::setDown(KeyCode key, bool down) {
    if (!valid(key)) return;
    // A tap within one frame still counts as having gone down in it.
    if (down && !pendingHeld_[key]) {
        pendingDown_[key] = true;
        if (pendingPressCount_ < kMostPressesAFrame) pendingPresses_[pendingPressCount_++] = key;
    }
    pendingHeld_[key] = down;
}

void Keys::beginFrame() {
    // A tap between frames leaves only its down bit, so the union shows it held for one frame.
    held_ = pendingHeld_ | pendingDown_;
    wentDown_ = pendingDown_;
    pendingDown_.reset();
    presses_ = pendingPresses_;
    pressCount_ = pendingPressCount_;
    pendingPressCount_ = 0;
}

void Keys::releaseAll() {
    // Readers still see the old keys held until the next beginFrame().
    pendingHeld_.reset();
    pendingDown_.reset();
    pendingPressCount_ = 0;
}

KeyCode Keys::fromName(std::string_view name) {
    std::string text(name);
    return static_cast<KeyCode>(SDL_GetScancodeFromName(text.c_str()));
}

std::string Keys::name(KeyCode key) {
    if (!valid(key)) return {};
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
}

}  // namespace ka
