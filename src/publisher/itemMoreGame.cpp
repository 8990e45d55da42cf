/*
 * Runs a two-state icon animation: rung rests the icon and books callrung, callrung starts the
 * ring, and frame draws it until it fades out.
 */
#include "publisher/itemMoreGame.h"

#include <algorithm>
#include <cmath>
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace ka {

void itemMoreGame::start() {
    // The resting layout is read before rung runs, because play writes it back to the icon.
    if (RectTransform* icon = _ani.get()) {
        restAt_ = icon->anchoredPosition;
        restSize_ = icon->sizeDelta;
    }
    rung();
}

void itemMoreGame::play(const char* state) {
    state_ = state;
    time_ = 0;
    if (RectTransform* icon = _ani.get()) {
        icon->anchoredPosition = restAt_;
        icon->sizeDelta = restSize_;
    }
}

void itemMoreGame::rung() {
    play("idle");
    after(engine().random().range(0.8f, 2.0f), [this] { callrung(); });
}

void itemMoreGame::callrung() { play("rung"); }

void itemMoreGame::frame() {
    if (state_ != "rung") return;
    time_ += engine().deltaTime();
    // Falls from 1 to 0: 0.35 s into a 0.7 s ring it is 0.5, so a 10-pixel shake reaches at most 5
    // and the icon is 6% larger.
    float left = std::max(0.0f, 1.0f - time_ / ringSeconds);
    if (RectTransform* icon = _ani.get()) {
        icon->anchoredPosition = restAt_ + Vec2{ringShake * left * std::sin(time_ * 40.0f), 0};
        icon->sizeDelta = restSize_ * (1.0f + 0.12f * left);
    }
    // Going idle restores the resting layout and books no further ring.
    if (left == 0) play("idle");
}

}  // namespace ka
