#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;

// A delayed spawner: a seed or a shell that turns into another object on its first contact, or
// 30 steps after it was switched on.
class appTimeOrCol : public Behaviour {
public:
    Ref<GameObject> ObjectApparaitre;
    // Steps since enabled.
    int time = 0;

    static constexpr int kLastStep = 29;

    void physicsStep() override;
    void contactBegin(const Contact& contact) override;
    void onDisable() override;

    // This object goes; the one it turns into appears where it was, restarted if it was still about.
    void spawn();
};

}  // namespace ka
