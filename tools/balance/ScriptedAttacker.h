#pragma once
#include "app/StickFingers.h"
#include "platform/FrontEnd.h"

namespace ka::balance {

// A simple human stand-in for blue: walks at red, pushes its weapon stick at red to arm the
// ability, lets go to release it, and again, through fingers on the real pads.
class ScriptedAttacker : public FrontEnd {
public:
    // Finger ids of their own, clear of real fingers and of the script feeder's.
    static constexpr int kFirstFingerId = 9100;
    static constexpr int kPushSteps = 45;
    static constexpr int kLetGoSteps = 10;

    ScriptedAttacker() : fingers_(kFirstFingerId) {}

    void pollInput(Engine& engine) override;

private:
    StickFingers fingers_;
    int step_ = 0;
};

}  // namespace ka::balance
