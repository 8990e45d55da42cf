#pragma once
#include "fighter/TouchJoystick.h"

namespace ka {

// The stick anchored to the lower right corner whose pad travels in the right half of the screen.
class RightJoystick final : public TouchJoystick {
public:
    RightJoystick();
};

}  // namespace ka
