/*
 * Defines the red accessory's virtual destructor out of line.
 */
#include "weapons/accessories/SkinRouge.h"

namespace ka {

SkinRouge::~SkinRouge() = default;

}  // namespace ka
