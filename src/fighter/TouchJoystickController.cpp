#include "fighter/TouchJoystickController.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace ka {

void TouchJoystickController::physicsStep() {
    if (!ready_) return;
    PadHalves pads = halves();
    for (const Touch& touch : engine().input().stepTouches()) {
        if (touch.phase == TouchPhase::Began) {
            for (std::optional<PadHalf>& half : pads) {
                if (half && half->stick && half->stick->inHalf(touch.position.x) && reachesPad(*half, touch)) {
                    touchBegan(*half, touch);
                }
            }
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
            for (const std::optional<PadHalf>& half : pads) {
                if (half && touch.fingerId == half->fingerId) show(*half, half->alwaysVisible);
            }
        }
    }
}

bool TouchJoystickController::reachesPad(const PadHalf& half, const Touch& touch) {
    // A press some button or panel took is theirs; only the pad's own, or one nothing took, moves it.
    if (!touch.taken) return true;
    const UiImage* background = half.backgroundImage.get();
    return background && touch.takenBy.get() == &background->gameObject();
}

void TouchJoystickController::touchBegan(PadHalf& half, const Touch& touch) {
    half.fingerId = touch.fingerId;
    UiImage* background = half.backgroundImage.get();
    if (!background) return;
    RectTransform& pad = *background->rectTransform();
    if (half.stick->joystickStaysInFixedPosition) {
        if (!pad.canvasRect().contains(touch.position)) return;
    } else {
        // The pad's position is its lower right corner: this puts its centre under the finger.
        Vec2 size = pad.rect().size();
        Vec2 centred{touch.position.x + size.x / 2, touch.position.y - size.y / 2};
        pad.setPosition(half.stick->clampToHalf(centred));
    }
    show(half, true);
    // The finger's down went out before the pad was here; let the pad take it now, if the
    // finger is still on the screen (its down may have been frames ago).
    if (const Touch* now = engine().input().findTouch(touch.fingerId)) engine().eventSystem().retryDown(scene(), engine().input(), *now);
}

void TouchJoystickController::show(const PadHalf& half, bool visible) {
    if (UiImage* background = half.backgroundImage.get()) background->setEnabled(visible);
    if (UiImage* handle = half.handleImage.get()) handle->setEnabled(visible);
}

}  // namespace ka
