/*
 * Supplies the shared controller with one right-hand pad and lets it run only if the pad's stick
 * and knob were found.
 */
#include "fighter/RightJoystickTouchContoller.h"

namespace ka {

void RightJoystickTouchContoller::start() {
    if (startHalf(rightJoystickBackgroundImage, rightJoystick, rightJoystickHandleImage, rightJoyStickAlwaysVisible,
                  "There is no RightJoystick script attached to Right Joystick game object.",
                  "There is no right joystick handle attached to this script.")) {
        markReady();
    }
}

TouchJoystickController::PadHalves RightJoystickTouchContoller::halves() {
    // The entry refers to this object's fields, so a finger id stored through it lasts between
    // steps.
    return {PadHalf{rightJoystickBackgroundImage, rightJoyStickAlwaysVisible, rightJoystickHandleImage,
                    rightSideFingerID, rightJoystick.get()},
            std::nullopt};
}

}  // namespace ka
