#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/ObjectPool.h"
#include "platform/Scene.h"

namespace ka {

// What the timed spawners share: a small pool of objects built from one template at the
// spawner's pose, a spawn every fireTime seconds, and the range a spawn's x is drawn in.
class PoolSpawner : public Behaviour {
public:
    Vec2 blocPoolPosition{10, 3};
    float fireTime = 10;
    Template bloc;
    float MinPosition = 0;
    float MaxPosition = 0;
    int pooledAmount = 3;
    float xpos = 0;
    ObjectPool blocs;

protected:
    // Builds the pool at the spawner's pose.
    void fillPool();
};

}  // namespace ka
