#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;

// A bullet: a touch starts a short countdown, after which it switches itself off and shows its
// explosion where it was.
class ball : public Behaviour {
public:
    Ref<GameObject> shootExplosion;
    int TimeDestroy = 0;
    // A violet bullet leaves no explosion.
    bool IsViolet = false;
    // Gone in the step after its first touch.
    bool InstantDestroy = false;

    static constexpr int kAfterTouch = 5;
    static constexpr int kAfterWeapon = 4;
    static constexpr int kAfterTouchInstant = 2;

    void onEnable() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;
};

}  // namespace ka
