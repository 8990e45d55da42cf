#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/ObjectPool.h"
#include "platform/Scene.h"

namespace ka {

// A meteor spawner: while Enable is on, every fireTime seconds one meteor of its pool starts
// high above the arena at a random offset from the spawner.
class MeteoreApparition : public Behaviour {
public:
    Vec2 blocPoolPosition{10, 3};
    float fireTime = 10;
    Template bloc;
    float MinPosition = 0;
    float MaxPosition = 0;
    int pooledAmount = 3;
    float xpos = 0;
    ObjectPool blocs;
    bool Enable = false;
    // The height meteors start from, world units.
    float startHeight = kStartHeight;

    static constexpr float kStartHeight = 40;

    void start() override;
    void spawn();
};

}  // namespace ka
