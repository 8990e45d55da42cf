/*
 * Builds the settings key for an accessory's lock: 7 gives "LockFace7".
 */
#include "weapons/accessories/FaceAccessory.h"

namespace ka {

std::string FaceAccessory::lockKey(int n) { return "LockFace" + std::to_string(n); }

}  // namespace ka
