#pragma once

namespace ka {

// Holds back the loop's physics steps until something outside the engine is ready for them (a
// lockstep match waits for the other player's sticks). Asked before every step; a frame whose
// step is refused runs on without it, and the time it owed stays owed.
class StepGate {
public:
    virtual ~StepGate() = default;
    virtual bool allowStep() = 0;
};

}  // namespace ka
