#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class RigidBody;

// A moving platform: pause, leg 1, leg 2, pause ... Each leg moves it at a set velocity in its
// own axes for a set number of steps; every enable starts again with a full pause.
class MovibleObject : public Behaviour {
public:
    Vec2 Moove1;
    int time1Max = 0;
    int time1Actual = 0;
    Vec2 Moove2;
    int time2Max = 0;
    int time2Actual = 0;
    int timePauseMax = 0;
    int timePauseActual = 0;
    // 1 = leg 1, 2 = leg 2, 3 = pause.
    int state = kPause;

    static constexpr int kLeg1 = 1;
    static constexpr int kLeg2 = 2;
    static constexpr int kPause = 3;

    void start() override;
    void onEnable() override;
    void physicsStep() override;

private:
    void restart();
    void move(Vec2 velocity);

    // A kinematic body carries what stands on it; without one the platform is only placed.
    Ref<RigidBody> body_;
};

}  // namespace ka
