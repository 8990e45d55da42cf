#pragma once
#include <string>
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class RectTransform;

// The more-games icon: rests ("idle"), then after a short random pause rings ("rung": a quick
// shake and swell) to catch the eye.
class itemMoreGame : public Behaviour {
public:
    // Scene values: the icon, its shake in pixels and the ring's length in seconds.
    Ref<RectTransform> _ani;
    float ringShake = 10;
    float ringSeconds = 0.7f;

    void start() override;
    void frame() override;

    void rung();
    void callrung();
    // The animation state playing: "idle" or "rung".
    const std::string& state() const { return state_; }

private:
    void play(const char* state);

    std::string state_ = "idle";
    Vec2 restAt_{};
    Vec2 restSize_{};
    float time_ = 0;
};

}  // namespace ka
