#pragma once

namespace ka {

class Canvas;
class DualJoystickTouchContoller;
class GameObject;
class LeftJoystick;
class RightJoystick;
class RightJoystickTouchContoller;
class Scene;

// How many people hold the phone: it decides where the pads of the two sets sit.
enum class JoystickHumans { One, Two };

// The two stick sets of a fight on the screen canvas, and what the readers and the fight
// start-up link to.
struct JoystickSets {
    // "Left Joystick", the left-hand set: the blue human's in a two-human fight, the lone human's
    // when LeftUser is set.
    GameObject* leftSet = nullptr;
    LeftJoystick* leftMovement = nullptr;
    LeftJoystick* leftWeapon = nullptr;
    DualJoystickTouchContoller* leftController = nullptr;
    // "Right Joystick", the right-hand set: the red human's, or the lone human's when LeftUser
    // is clear.
    GameObject* rightSet = nullptr;
    RightJoystick* rightMovement = nullptr;
    RightJoystick* rightWeapon = nullptr;
    RightJoystickTouchContoller* rightController = nullptr;
    // The right-hand set's movement pad and its knob, recoloured for a blue human.
    GameObject* rightMovementBase = nullptr;
    GameObject* rightMovementKnob = nullptr;
};

// Builds both sets under the canvas, laid out for the current screen size.
//
// Two humans: each half of the screen is one player's, with the movement pad at the outer
// bottom corner and the weapon pad next to the middle line; all four pads are fixed, since a pad
// that jumps under a finger would land on its neighbour.
// One human: the set spans both halves, the weapon pad under the hand the layout names (left for
// LeftUser) and the movement pad under the other thumb. The weapon pad floats: it jumps under a
// finger that touches down anywhere on its half and trails a finger pushed beyond its rim; the
// movement pad sits in the other half, where its class may not travel, so it is fixed.
// The fight start-up removes the set nobody uses.
class JoystickPrefab {
public:
    static JoystickSets build(Scene& scene, Canvas& canvas, JoystickHumans humans);
};

}  // namespace ka
