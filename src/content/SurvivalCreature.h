#pragma once
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ka {

class barre;

// The survival creature: a winged eye that flies at the player. A weapon's touch knocks it out
// and scores; touching the player hurts that player and knocks it out. The creature decision
// table of the computer opponent steers it.
class SurvivalCreature {
public:
    // The partner is the second player's bar in two-player survival, else empty.
    static Template creature(Ref<barre> player, Ref<barre> partner);
    static GameObject& build(Scene& scene, const Pose& pose, Ref<barre> player, Ref<barre> partner);

    static constexpr float kRadius = 0.75f;
    static constexpr float kStartSpeed = 4;
};

}  // namespace ka
