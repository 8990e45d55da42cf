#pragma once
#include "fighter/TouchJoystick.h"

namespace ka {

// The stick anchored to the lower left corner whose pad travels in the left half of the screen.
class LeftJoystick final : public TouchJoystick {
public:
    LeftJoystick();
};

}  // namespace ka
