/*
 * Stores fuel as a negative number, so refilling subtracts and burning adds, and each change
 * redraws the line.
 */
#include "weapons/melee/ChargeGauge.h"

#include "platform/render/Line.h"

namespace ka {

void ChargeGauge::start() {
    if (Line* line = SwordCharge.get()) Base = line->startColor;
    redraw();
}

void ChargeGauge::refill(float amount) {
    // At -3.3 a refill of 0.35 gives -3.65; the next tick sets it to -3.4.
    if (Propulsion > kFull) {
        Propulsion -= amount;
    } else {
        Propulsion = kFull;
    }
    redraw();
}

bool ChargeGauge::burn(float amount) {
    // At -0.05 a burn of 0.07 still succeeds and leaves 0.02; the next call resets to 0 and fails.
    if (Propulsion <= 0) {
        Propulsion += amount;
        redraw();
        return true;
    }
    Propulsion = 0;
    zeroAtteintGaz = true;
    redraw();
    return false;
}

void ChargeGauge::redraw() {
    Line* line = SwordCharge.get();
    if (!line) return;
    if (line->points.size() < 2) line->points.resize(2);
    line->points[1] = {0, Propulsion};
}

void ChargeGauge::showDashing() {
    if (Line* line = SwordCharge.get()) line->startColor = Color{0, 0, 0};
}

void ChargeGauge::restore() {
    if (Line* line = SwordCharge.get()) line->startColor = Base;
}

}  // namespace ka
