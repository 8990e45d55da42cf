/*
 * Fires onClick on release, if the finger lifts inside the object's current canvas rect, edges
 * included.
 */
#include "platform/ui/UiButton.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ka {

void UiButton::onPointerUp(const PointerEvent& event) {
    const RectTransform* rect = gameObject().getComponent<RectTransform>();
    if (!rect || !rect->canvasRect().contains(event.position) || !onClick) return;
    onClick();
}

}  // namespace ka
