/*
 * Turns a finger on an on-screen pad into a stick vector, and moves the knob and, if allowed, the
 * pad with it. start looks up the two images and pins the pad by its lower right corner, which the
 * arithmetic of dragging and clamping depends on; if either image is absent it sets neither.
 * Fingers outside the match's range reach only handReading, never the stick.
 */
#include "fighter/TouchJoystick.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace ka {
namespace {

UiImage* firstChildImage(const GameObject& object) {
    const auto& children = object.transform().children();
    return children.empty() ? nullptr : children.front()->gameObject().getComponent<UiImage>();
}

}  // namespace

RectTransform& TouchJoystick::pad() const { return *gameObject().getComponent<RectTransform>(); }

Vec2 TouchJoystick::screenSize() const {
    Canvas* canvas = pad().canvas();
    return canvas ? canvas->pixelSize() : Canvas::outputSize(scene());
}

void TouchJoystick::start() {
    UiImage* ownImage = gameObject().getComponent<UiImage>();
    UiImage* knobImage = firstChildImage(gameObject());
    if (!ownImage) Log::error("There is no joystick image attached to this script.");
    if (!knobImage) Log::error("There is no joystick handle image attached to this script.");
    if (!ownImage || !knobImage) return;
    bgImage = ownImage;
    joystickKnobImage = knobImage;
    // Clear rather than disabled: a disabled image would no longer take the match's fingers.
    if (matchUnseenSide == side_) ownImage->color.a = knobImage->color.a = 0;

    RectTransform& rect = pad();
    std::array<Vec2, 4> corners = rect.worldCorners();
    std::transform(corners.begin(), corners.end(), fourCornersArray.begin(), [](Vec2 c) { return Vec3{c}; });
    // Read before the pivot changes, so that setting it as the position afterwards leaves the pad
    // where it was laid out.
    bgImageStartPosition = fourCornersArray[3].xy();

    // The pad's position is its lower right corner from here on, kept from the screen corner of
    // its side.
    rect.pivot = {1, 0};
    Vec2 corner = side_ == Side::Left ? Vec2{0, 0} : Vec2{1, 0};
    rect.anchorMin = rect.anchorMax = corner;
    rect.setPosition(bgImageStartPosition);
}

// A count of 0 lets every finger play; otherwise first 10 and count 2 admit 10 and 11.
bool TouchJoystick::playsPad(int fingerId) {
    return matchFingerCount == 0 || (fingerId >= matchFirstFinger && fingerId < matchFirstFinger + matchFingerCount);
}

void TouchJoystick::onPointerDrag(const PointerEvent& event) {
    if (!bgImage || !joystickKnobImage) return;
    RectTransform& rect = pad();
    std::optional<Vec2> local = rect.screenPointToLocalPoint(event.position);
    if (!local) return;

    // With the pivot at the lower right corner, u runs -1..0 and v 0..1 across the pad.
    Vec2 size = rect.rect().size();
    float u = local->x / size.x;
    float v = local->y / size.y;
    // Maps the pad's centre to (0, 0) and its edges to -1 and 1: u -0.25 and v 0.5 give (0.5, 0).
    Vec2 raw{2 * u + 1, 2 * v - 1};
    if (!playsPad(event.fingerId)) {
        handReading = raw.length() > kMaxInput ? raw.normalized() * kMaxInput : raw;
        return;
    }
    IsTouching = true;
    unNormalizedInput = Vec3{raw};
    inputVector = Vec3{raw};
    if (raw.length() > kMaxInput) inputVector = Vec3{raw.normalized() * kMaxInput};

    // A larger joystickHandleDistance shortens the knob's travel: input 0.5 on a pad 200 wide with
    // distance 4 gives 25.
    float travel = static_cast<float>(joystickHandleDistance);
    joystickKnobImage->rectTransform()->anchoredPosition = {inputVector.x * size.x / travel,
                                                           inputVector.y * size.y / travel};

    // Past the cap the knob goes no further out, so the pad itself moves by the finger's own step,
    // within its half.
    bool beyondCap = unNormalizedInput.xy().length() > inputVector.xy().length();
    if (!joystickStaysInFixedPosition && beyondCap) rect.setPosition(clampToHalf(rect.position() + event.delta));
}

void TouchJoystick::onPointerUp(const PointerEvent& event) {
    if (!playsPad(event.fingerId)) {
        handReading.reset();
        return;
    }
    if (!bgImage || !joystickKnobImage) return;
    // Only the knob and the input return to the centre; the pad stays where it was pushed.
    inputVector = {};
    joystickKnobImage->rectTransform()->anchoredPosition = {};
    IsTouching = false;
}

// A touch exactly on the middle belongs to neither half.
bool TouchJoystick::inHalf(float screenX) const {
    float middle = screenSize().x / 2;
    return side_ == Side::Left ? screenX < middle : screenX > middle;
}

Vec2 TouchJoystick::clampToHalf(Vec2 padPosition) const {
    Vec2 screen = screenSize();
    Vec2 size = pad().rect().size();
    // The position is the pad's right edge, hence its width in the lower bound: on a screen 1000
    // wide, a pad 200 wide keeps x in 200..500 on the left and 700..1000 on the right. std::clamp
    // needs the pad to fit its half.
    float minX = side_ == Side::Left ? size.x : size.x + screen.x / 2;
    float maxX = side_ == Side::Left ? screen.x / 2 : screen.x;
    return {std::clamp(padPosition.x, minX, maxX), std::clamp(padPosition.y, 0.0f, screen.y - size.y)};
}

}  // namespace ka
