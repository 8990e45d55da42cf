#pragma once
#include "weapons/mechanics/TeleportPull.h"

namespace ka {

// The dagger's thrown slash: it pulls its own fighter out to where it has flown.
class teleportKnife : public TeleportPull {
public:
    teleportKnife();
};

}  // namespace ka
