#include "weapons/mechanics/teleport.h"

#include "arena/DestroyInTime.h"
#include "platform/GameObject.h"

namespace ka {
namespace {

// Effects that switch themselves off stay as they are.
bool selfTimed(const GameObject& o) { return o.getComponent<DestroyInTime>() != nullptr; }

const TeleportPull::Timing kWeaponPull{33, 34, 35, 0.1f, selfTimed, selfTimed};

}  // namespace

teleport::teleport() : TeleportPull(kWeaponPull) {}

}  // namespace ka
