#pragma once
#include "weapons/mechanics/TeleportPull.h"

namespace ka {

// An object other weapons switch on: it pulls its fighter a little beyond itself.
class teleport : public TeleportPull {
public:
    teleport();
};

}  // namespace ka
