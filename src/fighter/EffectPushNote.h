#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class Effector;
class GameManager;

// On a side's pushing area (a weapon's repelling field, a blast): an opponent's part inside it
// while it pushes has taken a hit, for the bout report.
class EffectPushNote : public Behaviour {
public:
    Ref<Effector> push;
    // The side the area belongs to (red: true).
    bool RedSide = false;

    void start() override;
    void triggerEnter(Collider& other) override { note(other); }
    void triggerStay(Collider& other) override { note(other); }

private:
    void note(const Collider& other);

    Ref<GameManager> state_;
};

}  // namespace ka
