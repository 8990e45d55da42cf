/*
 * Pad changes gather in pending_ and become readable when beginFrame() copies them to pads_, so a
 * frame's readers agree.
 */
#include "platform/input/Pads.h"

namespace ka {

int Pads::connect() {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (pending_[slot].connected) continue;
        pending_[slot] = Pad{.connected = true};
        return slot;
    }
    return -1;
}

void Pads::disconnect(int slot) {
    if (slot >= 0 && slot < kSlots) pending_[slot] = Pad{};
}

void Pads::setStick(int slot, bool right, Vec2 value) {
    if (slot < 0 || slot >= kSlots || !pending_[slot].connected) return;
    (right ? pending_[slot].rightStick : pending_[slot].leftStick) = value;
}

void Pads::pressStart(int slot) {
    if (slot >= 0 && slot < kSlots && pending_[slot].connected) pending_[slot].startWentDown = true;
}

void Pads::beginFrame() {
    pads_ = pending_;
    // Just the start press is cleared: sticks hold their last value until setStick(), connect() or
    // disconnect() changes them.
    for (Pad& p : pending_) p.startWentDown = false;
}

}  // namespace ka
