#include "fighter/RightJoystickTouchContoller.h"

namespace ka {

void RightJoystickTouchContoller::start() {
    if (startHalf(rightJoystickBackgroundImage, rightJoystick, rightJoystickHandleImage, rightJoyStickAlwaysVisible,
                  "There is no RightJoystick script attached to Right Joystick game object.",
                  "There is no right joystick handle attached to this script.")) {
        markReady();
    }
}

std::vector<TouchJoystickController::PadHalf> RightJoystickTouchContoller::halves() {
    return {{rightJoystickBackgroundImage, rightJoyStickAlwaysVisible, rightJoystickHandleImage, rightSideFingerID,
             rightJoystick.get()}};
}

}  // namespace ka
