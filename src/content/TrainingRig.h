#pragma once
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/SceneRegistry.h"

namespace ka {

class FighterProbe;
class PlayerDirection;
class RigidBody;

// The training ground run headless with a finger on the blue movement stick: what the fighter
// lab and the fighter's physical tests drive.
class TrainingRig {
public:
    explicit TrainingRig(std::filesystem::path dataDir);

    Engine& engine() { return engine_; }
    FighterProbe& probe() { return *probe_; }
    PlayerDirection& controller() { return *controller_; }
    RigidBody& head();
    RigidBody& upperTorso();
    RigidBody& lowerTorso();

    // Holds the movement stick fully in a direction, as a finger beyond the pad's cap does.
    void hold(Vec2 direction);
    void release();
    void steps(int n) { engine_.runSteps(n); }

    bool upright() const;
    bool grounded() const;
    float lowestFoot() const;

private:
    static constexpr int kFinger = 7;
    Vec2 padCentre() const;

    SceneRegistry scenes_;
    Engine engine_;
    FighterProbe* probe_ = nullptr;
    PlayerDirection* controller_ = nullptr;
    bool fingerDown_ = false;
};

}  // namespace ka
