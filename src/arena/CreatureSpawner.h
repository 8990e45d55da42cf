#pragma once
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/ObjectPool.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ka {

class GameObject;
class PlayerDirection;
class barre;

// Brings survival creatures back into play: every few seconds the first resting creature of its
// pool comes in from one side of the view, above it (fliers) or along the ground (walkers), and
// hunts again. Nothing is made during the game: the pool is filled once at start.
class CreatureSpawner : public Behaviour {
public:
    Template creature;
    int pooledAmount = 6;
    ObjectPool creatures;
    double firstSeconds = 3;
    double everySeconds = 2.5;
    // From the camera's centre: how far to the side, how high above.
    float sideDistance = 22;
    float height = 10;
    // Walkers come in at this height whatever the view, and drop onto the ground.
    bool alongGround = false;
    float groundHeight = 4;
    // The layers a walker may come in over; over none of them, it comes from the other side, or
    // waits for the next spawn.
    unsigned groundMask = 0xFFFFFFFFu;
    // How many may be about at once: activeAtStart, one more for every scorePerMore points of
    // the bar's record (0: the whole pool from the start).
    int activeAtStart = 6;
    float scorePerMore = 0;
    Ref<barre> scoreOf;
    // Each reuse of a creature makes it this much faster, up to maxSpeed (0: the creature sees to
    // its own speed).
    float speedPerReuse = 0;
    float maxSpeed = 0;

    void start() override;
    void physicsStep() override;
    void spawn();
    // How many creatures the score lets about now.
    int allowedActive() const;
    // The body to chase of the live creature nearest to a point, or null when none is about.
    GameObject* nearestLive(Vec2 from) const;

private:
    Ref<GameObject> camera_;
    // Per pooled creature: its controller (live while enabled), the body a hunter chases, and
    // whether it has been out before.
    std::vector<Ref<PlayerDirection>> movers_;
    std::vector<Ref<GameObject>> chased_;
    std::vector<bool> outBefore_;
    std::vector<float> startSpeeds_;
    bool primed_ = true;

    static constexpr float kGroundProbeStep = 0.5f;
    static constexpr float kGroundProbeDepth = 1;

    int activeCount() const;
    bool groundBelow(float x) const;
};

}  // namespace ka
