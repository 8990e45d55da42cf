#pragma once
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ka {

class GameObject;
class barre;

// The survival creature built from the fighter itself: a black rag doll that the creature
// decision table walks at the players. A hard weapon blow knocks it limp and scores; it bites the
// fighters it touches.
class RagdollCreature {
public:
    struct Links {
        Ref<barre> blueBar;
        Ref<barre> redBar;      // two-player survival
        Ref<GameObject> prey;   // one-player survival: the player's torso; none lets each creature pick
    };

    static Template creature(Links links);
    static GameObject& build(Scene& scene, const Pose& pose, const Links& links);
    // The bite's knock-back: "explosion (2)" with its repelling area "RedKnockback2", inactive
    // until a bite shows it.
    static GameObject& biteBlast(Scene& scene);

    static constexpr float kStartSpeed = 5;
    static constexpr float kSpeedPerReuse = 0.5f;
    static constexpr float kMaxSpeed = 8;
    // Score over the one point every knock-out gives.
    static constexpr float kBonusScore = 1;
};

}  // namespace ka
