#pragma once
#include "fighter/RightJoystick.h"
#include "fighter/TouchJoystickController.h"

namespace ka {

// Drives a right pad alone, on the right half of the screen.
class RightJoystickTouchContoller final : public TouchJoystickController {
public:
    Ref<UiImage> rightJoystickBackgroundImage;
    bool rightJoyStickAlwaysVisible = false;
    Ref<UiImage> rightJoystickHandleImage;
    Ref<RightJoystick> rightJoystick;
    int rightSideFingerID = 0;

    void start() override;

protected:
    PadHalves halves() override;
};

}  // namespace ka
