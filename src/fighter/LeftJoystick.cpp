/*
 * Fixes the shared touch stick to the left side.
 */
#include "fighter/LeftJoystick.h"

namespace ka {

LeftJoystick::LeftJoystick() : TouchJoystick(Side::Left) {}

}  // namespace ka
