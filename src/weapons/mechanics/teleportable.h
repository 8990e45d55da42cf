#pragma once
#include "platform/Component.h"

namespace ka {

// Marks an object that passes through portals by itself, whole, rather than as part of a fighter.
class teleportable : public Component {};

}  // namespace ka
