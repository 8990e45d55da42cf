/*
 * Fixes the side that the shared stick code works with.
 */
#include "fighter/RightJoystick.h"

namespace ka {

RightJoystick::RightJoystick() : TouchJoystick(Side::Right) {}

}  // namespace ka
