#pragma once
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class RigidBody;
class barre;

// On a survival fighter: a fall out of the arena ends the game as losing the last health does,
// and the revival that follows puts the fighter back where the game started them, on the ground
// instead of in the pit.
class FallRescue : public Behaviour {
public:
    // The fighter's health bar.
    Ref<barre> bar;

    void start() override;

    // The fighter fell out.
    void fall();
    // At a revival: a fighter who fell stands again where the game began, at rest.
    void rescueIfFallen();
    bool fallen() const { return fallen_; }

private:
    struct PartPose {
        Ref<RigidBody> body;
        Vec2 position;
        float rotation = 0;
    };
    std::vector<PartPose> startPoses_;
    bool fallen_ = false;
};

}  // namespace ka
