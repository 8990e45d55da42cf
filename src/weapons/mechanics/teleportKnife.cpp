#include "weapons/mechanics/teleportKnife.h"

#include "platform/GameObject.h"

namespace ka {
namespace {

// The slash itself keeps colliding while its fighter passes.
bool isTheSlash(const GameObject& o) { return o.name == "Slice Teleportation"; }

const TeleportPull::Timing kSlashPull{1, 8, 15, 0.5f, nullptr, isTheSlash};

}  // namespace

teleportKnife::teleportKnife() : TeleportPull(kSlashPull) {}

}  // namespace ka
