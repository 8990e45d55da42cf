#pragma once
#include "arena/PoolSpawner.h"

namespace ka {

// A meteor spawner: while Enable is on, every fireTime seconds one meteor of its pool starts
// high above the arena at a random offset from the spawner.
class MeteoreApparition : public PoolSpawner {
public:
    bool Enable = false;
    // The height meteors start from, world units.
    float startHeight = kStartHeight;

    static constexpr float kStartHeight = 40;

    void start() override;
    void spawn();
};

}  // namespace ka
