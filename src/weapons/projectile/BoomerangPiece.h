#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class Boomerang;

// On the boomerang's flying piece: hands its contacts to the boomerang behaviour on the grip.
class BoomerangPiece : public Behaviour {
public:
    Ref<Boomerang> owner;

    void contactBegin(const Contact& contact) override;
};

}  // namespace ka
