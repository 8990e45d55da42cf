#pragma once
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class CreatureSpawner;
class PlayerDirection;

// A fighter the computer plays in survival has no opponent fighter to chase: twice a second it
// is sent after the nearest live creature of the survival arena's pools.
class CreatureHunt : public Behaviour {
public:
    std::vector<Ref<PlayerDirection>> hunters;
    std::vector<Ref<CreatureSpawner>> pools;

    static constexpr double kRethinkSeconds = 0.5;

    void start() override;
    // Points every computer hunter at its nearest live creature (none when none is about).
    void pickPrey();
};

}  // namespace ka
