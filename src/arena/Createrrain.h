#pragma once
#include "arena/PoolSpawner.h"

namespace ka {

// A timed block spawner: a small pool of blocks dropped at a random place in its range, the
// first after TimeDepartBloc seconds and then every fireTime seconds. A block that switches
// itself off (a timer, crumbling) is free again.
class Createrrain : public PoolSpawner {
public:
    float ypos = 0;
    float hauteurObjectmin = 0;
    float hauteurObjectmax = 0;
    float TimeDepartBloc = 5;
    int mirroir = 0;

    void start() override;
    // One spawn: draws y then x, and drops the first free block there.
    void spawn();
};

}  // namespace ka
