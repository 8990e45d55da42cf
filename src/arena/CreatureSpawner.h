#pragma once
#include "platform/Behaviour.h"
#include "platform/ObjectPool.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ka {

class GameObject;

// Brings survival creatures back into play: every few seconds the first resting creature of its
// pool reappears above the view, to one side of it, and hunts again. Nothing is made during
// the game: the pool is filled once at start.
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

    void start() override;
    void spawn();

private:
    Ref<GameObject> camera_;
};

}  // namespace ka
