#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;

// On an explosion: whenever it is switched on, it switches on its effect (the flash and smoke).
class BombEffector : public Behaviour {
public:
    Ref<GameObject> Effet;

    void onEnable() override;
};

}  // namespace ka
