#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;

// A one-shot pickup: the first fighter part to reach it enlarges every body of its fighter.
class ColideResetJump : public Behaviour {
public:
    // Still available.
    bool mutation = true;
    // Whoever took it.
    Ref<GameObject> taker;

    void triggerEnter(Collider& other) override;

private:
    // The blue side's weapon bodies and the red fighter's body parts may take it.
    static constexpr int kBlueWeaponLayer = 9;
    static constexpr int kRedBodyLayer = 11;
    static constexpr float kGrowth = 1.3f;
};

}  // namespace ka
