#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;

// Switches its repelling area on whenever its object is switched on.
class explsionActiveKnockBack : public Behaviour {
public:
    Ref<GameObject> KnockBack;

    void onEnable() override;
};

}  // namespace ka
