#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class Line;

// The charge gauge of the swords and the hammer: Propulsion runs from 0 (empty) to -3.4 (full) and
// is drawn as the line SwordCharge, whose point 1 is (0, Propulsion). A dash burns it; a timer
// refills it.
class ChargeGauge {
public:
    static constexpr float kFull = -3.4f;

    float Propulsion = 0;
    // The line's start colour at start-up, shown again once a spent gauge is full.
    Color Base;
    // Emptied by a dash and not yet full again.
    bool zeroAtteintGaz = false;
    Ref<Line> SwordCharge;

    void start();
    // One refill tick: fills by amount up to full (it may pass full once, then settles on it).
    void refill(float amount);
    // Burns amount of fuel; false (and the gauge marked spent) once it has none left.
    bool burn(float amount);
    void redraw();
    bool full() const { return Propulsion <= kFull; }
    // The line's start colour: black while a dash runs, Base again once refilled.
    void showDashing();
    void restore();
};

}  // namespace ka
