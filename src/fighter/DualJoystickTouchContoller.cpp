/*
 * Starts the left half of a two-pad touch control and then the right, and hands both to the base
 * class as records that tie each pad's image, handle and finger id to its stick.
 */
#include "fighter/DualJoystickTouchContoller.h"

namespace ka {

void DualJoystickTouchContoller::start() {
    if (!startHalf(leftJoystickBackgroundImage, leftJoystick, leftJoystickHandleImage, leftJoystickAlwaysVisible,
                   "There is no LeftJoystick script attached to the Left Joystick game object.",
                   "There is no left joystick handle image attached to this script.")) {
        return;
    }
    if (!startHalf(rightJoystickBackgroundImage, rightJoystick, rightJoystickHandleImage, rightJoystickAlwaysVisible,
                   "There is no RightJoystick script attached to Right Joystick game object.",
                   "There is no right joystick handle attached to this script.")) {
        return;
    }
    // Reached only when both halves have started: a failed left half returns before the right one
    // is tried.
    markReady();
}

TouchJoystickController::PadHalves DualJoystickTouchContoller::halves() {
    return {PadHalf{leftJoystickBackgroundImage, leftJoystickAlwaysVisible, leftJoystickHandleImage, leftSideFingerID,
                    leftJoystick.get()},
            PadHalf{rightJoystickBackgroundImage, rightJoystickAlwaysVisible, rightJoystickHandleImage,
                    rightSideFingerID, rightJoystick.get()}};
}

}  // namespace ka
