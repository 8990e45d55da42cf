#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/ObjectPool.h"
#include "platform/Scene.h"

namespace ka {

// A timed block spawner: a small pool of blocks dropped at a random place in its range, the
// first after TimeDepartBloc seconds and then every fireTime seconds. A block that switches
// itself off (a timer, crumbling) is free again.
class Createrrain : public Behaviour {
public:
    Vec2 blocPoolPosition{10, 3};
    float fireTime = 10;
    Template bloc;
    float MinPosition = 0;
    float MaxPosition = 0;
    int pooledAmount = 3;
    float xpos = 0;
    float ypos = 0;
    float hauteurObjectmin = 0;
    float hauteurObjectmax = 0;
    float TimeDepartBloc = 5;
    int mirroir = 0;
    ObjectPool blocs;

    void start() override;
    // One spawn: draws y then x, and drops the first free block there.
    void spawn();
};

}  // namespace ka
