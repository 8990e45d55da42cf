#pragma once
#include "fighter/LeftJoystick.h"
#include "fighter/RightJoystick.h"
#include "fighter/TouchJoystickController.h"

namespace ka {

// Drives a left pad and a right pad, each on its own half of the screen.
class DualJoystickTouchContoller final : public TouchJoystickController {
public:
    Ref<UiImage> leftJoystickBackgroundImage;
    Ref<UiImage> rightJoystickBackgroundImage;
    bool leftJoystickAlwaysVisible = false;
    bool rightJoystickAlwaysVisible = false;
    Ref<UiImage> leftJoystickHandleImage;
    Ref<UiImage> rightJoystickHandleImage;
    Ref<LeftJoystick> leftJoystick;
    Ref<RightJoystick> rightJoystick;
    int leftSideFingerID = 0;
    int rightSideFingerID = 0;

    void start() override;

protected:
    PadHalves halves() override;
};

}  // namespace ka
