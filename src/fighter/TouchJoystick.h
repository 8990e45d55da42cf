#pragma once
#include <array>
#include <optional>
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace ka {

class RectTransform;
class UiImage;

// An on-screen stick: a pad (this object's image) with a knob (the image on its first child).
// It reads the finger that went down on the pad and reports where it is from the pad's centre,
// capped to a length of 0.25. LeftJoystick and RightJoystick differ only in the screen corner
// the pad is anchored to and the half of the screen it may travel in.
class TouchJoystick : public Behaviour, public PointerHandler {
public:
    enum class Side { Left, Right };

    bool joystickStaysInFixedPosition = false;
    int joystickHandleDistance = 4;
    Ref<UiImage> bgImage;
    Ref<UiImage> joystickKnobImage;
    Vec3 inputVector;
    Vec3 unNormalizedInput;
    std::array<Vec3, 4> fourCornersArray;
    Vec2 bgImageStartPosition;
    bool IsTouching = false;

    static constexpr float kMaxInput = 0.25f;

    // In an online match the pads are played only by the match's own fingers (these ids), a few
    // steps after the hands moved; what a real finger (or the mouse) asks of a pad is kept apart
    // in handReading for the match to send. A count of 0: every finger plays.
    static inline int matchFirstFinger = 0;
    static inline int matchFingerCount = 0;
    // In an online match each device plays one colour: the other colour's pads (this side of the
    // screen) are not drawn, yet still take the match's fingers, so that its sticks reach its
    // fighter exactly as on the other device. Empty: every pad shows.
    static inline std::optional<Side> matchUnseenSide;
    std::optional<Vec2> handReading;

    Vec3 GetInputDirection() const { return {inputVector.x, inputVector.y, 0}; }

    void start() override;
    void onPointerDown(const PointerEvent& event) override { onPointerDrag(event); }
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    Side side() const { return side_; }
    // Whether a screen x lies in this stick's half; the middle line belongs to neither.
    bool inHalf(float screenX) const;
    // The nearest pad position (its lower right corner) that keeps the pad in its half.
    Vec2 clampToHalf(Vec2 padPosition) const;

protected:
    explicit TouchJoystick(Side side) : side_(side) {}

private:
    static bool playsPad(int fingerId);
    RectTransform& pad() const;
    Vec2 screenSize() const;

    Side side_;
};

}  // namespace ka
