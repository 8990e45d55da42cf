#pragma once
#include <cstddef>
#include "app/InputScript.h"
#include "app/StickFingers.h"
#include "platform/FrontEnd.h"

namespace ka {

// Plays an input script as fingers on the fight's pads, one change at its physics step, and its
// presses and keys through the engine's input as a player's would come, one a frame. Wraps the
// front end that draws (none when headless).
class InputScriptFeeder : public FrontEnd {
public:
    // Finger ids no real finger gets, one per stick.
    static constexpr int kFirstFingerId = 9000;
    // The finger of the script's presses.
    static constexpr int kPressFingerId = 8999;

    explicit InputScriptFeeder(const InputScript& script, FrontEnd* inner = nullptr);

    void pollInput(Engine& engine) override;
    void present(Engine& engine) override;

    const StickFingers& fingers() const { return fingers_; }
    // Off in an online match: the script's sticks are only read there, and the match places
    // them a few steps later.
    void setPlacesFingers(bool places) { placesFingers_ = places; }

    // Where a press at these fractions of the screen lands, in pixels.
    static Vec2 screenPoint(Engine& engine, Vec2 fractions);

private:
    void deliver(Engine& engine, const InputScript::Change& press);

    const InputScript& script_;
    FrontEnd* inner_;
    std::size_t nextChange_ = 0;
    StickFingers fingers_;
    bool placesFingers_ = true;
};

}  // namespace ka
