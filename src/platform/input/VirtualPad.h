#pragma once
#include "platform/Math.h"

namespace ka {

class Input;
class SdlInputTranslator;

// A game pad made in software, seen by the system exactly as a plugged-in one: for tests and
// tools that play with a pad where none is plugged in.
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return device_ >= 0; }
    // -1..1 each, y up.
    void setStick(bool right, Vec2 value);
    void pressStart(bool down);
    void unplug();

    // Hands every pending system event to the translator, as a window's front end does.
    static void deliverEvents(SdlInputTranslator& translator, Input& input);

private:
    int device_ = -1;
    void* joystick_ = nullptr;
    bool started_ = false;
};

}  // namespace ka
