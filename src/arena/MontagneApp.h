#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;

// A mound seed: whatever touches it raises the mound and its collision where the seed lies, and
// the seed is spent.
class MontagneApp : public Behaviour {
public:
    Ref<GameObject> Montagne;
    Ref<GameObject> MontagneCollision;

    void contactBegin(const Contact& contact) override;

private:
    void raise();
};

}  // namespace ka
