#pragma once
#include <array>
#include "platform/Math.h"

namespace ka {

// Game pads in the order they were plugged in (slot 0 first): each one's two sticks (-1..1, y
// up) and whether its start button went down this frame. A pad unplugged frees its slot.
class Pads {
public:
    static constexpr int kSlots = 2;

    struct Pad {
        bool connected = false;
        Vec2 leftStick;
        Vec2 rightStick;
        bool startWentDown = false;
    };

    // Driven by the front end.
    int connect();  // the slot taken, or -1 when every slot is busy
    void disconnect(int slot);
    void setStick(int slot, bool right, Vec2 value);
    void pressStart(int slot);
    void beginFrame();

    const Pad& pad(int slot) const { return pads_.at(static_cast<size_t>(slot)); }

private:
    std::array<Pad, kSlots> pads_{};
    std::array<Pad, kSlots> pending_{};
};

}  // namespace ka
