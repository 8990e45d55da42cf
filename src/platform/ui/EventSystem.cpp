/*
 * Turns a frame's touches into calls on pointer handlers. dispatch gives a new touch to press,
 * which raycasts, climbs to an object with a handler, applies the panel rule and stores a capture;
 * later phases skip the raycast and follow that capture. retryDown runs the same press for a
 * finger whose down has no living target. The captures are the state these share, keyed by finger
 * id, and an old entry is erased before press can add another for the same finger.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelTracker.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace ka {
namespace {

// A disabled handler does not count, so the press climbs past its object to a parent.
bool hasLiveHandler(const GameObject& o) {
    return std::any_of(o.components().begin(), o.components().end(), [](const auto& c) {
        return c->isActiveAndEnabled() && componentCast<PointerHandler>(c.get());
    });
}

}  // namespace

// Every finger and the mouse can hold a target at once: no press grows the list.
EventSystem::EventSystem() { captures_.reserve(Input::kMaxFingers + 1); }

UiImage* EventSystem::raycast(Scene& scene, Vec2 screenPoint) {
    DrawOrder& order = scene.drawOrder();
    order.repair();
    std::span<const DrawOrder::Entry> drawn = order.screen();
    // Last drawn is on top. (Reverse iterators: clang 14 cannot use views::reverse with libstdc++ 12.)
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if (!it->shown) continue;
        auto* image = componentCast<UiImage>(it->drawable);
        // An image that is not a raycast target lets the press through to whatever was drawn
        // before it.
        if (!image || !image->raycastTarget) continue;
        RectTransform* rect = image->rectTransform();
        if (!rect || !rect->canvasRect().contains(screenPoint)) continue;
        Canvas* canvas = rect->canvas();
        // Under a canvas that is missing or not live the search goes on, so such an image blocks
        // nothing beneath it.
        if (canvas && canvas->isActiveAndEnabled()) return image;
    }
    return nullptr;
}

GameObject* EventSystem::handlerObject(GameObject& hit) {
    for (Transform* t = &hit.transform(); t; t = t->parent()) {
        if (hasLiveHandler(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

void EventSystem::send(GameObject& target, Handler handler, const PointerEvent& event) {
    // Only the components there now: a handler may add components to the object it is on (they
    // join the end; none leaves before the end of the phase).
    const auto& components = target.components();
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* c = components[i].get();
        // Asked anew for each component, so one that an earlier handler disabled in this same
        // event is skipped.
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = componentCast<PointerHandler>(c)) (h->*handler)(event);
    }
}

bool EventSystem::press(Scene& scene, Input& input, const Touch& touch) {
    UiImage* hit = raycast(scene, touch.position);
    GameObject* target = hit ? handlerObject(hit->gameObject()) : nullptr;
    const PanelTracker& panels = scene.engine().panels();
    // With a panel up, a target outside every shown panel loses the press, yet the touch is still
    // marked taken below.
    if (target && panels.anyShown() && !panels.holds(*target)) target = nullptr;
    // The touch is recorded against the handler's object, else the image hit, else null when a
    // panel takes a down that hit nothing.
    if (hit || panels.anyShown()) input.markTaken(touch.fingerId, target ? target : hit ? &hit->gameObject() : nullptr);
    if (!target) return false;
    // Stored before the handler runs: a retryDown from inside onPointerDown then finds a living
    // target and does not deliver the down twice.
    captures_.push_back({touch.fingerId, target, touch.position});
    send(*target, &PointerHandler::onPointerDown, {touch.fingerId, touch.position, {}});
    return true;
}

bool EventSystem::retryDown(Scene& scene, Input& input, const Touch& touch) {
    bool live = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved ||
                touch.phase == TouchPhase::Stationary;
    auto capture = std::find_if(captures_.begin(), captures_.end(), [&](const Capture& e) { return e.fingerId == touch.fingerId; });
    // A capture whose target is gone counts as none; it is erased next so that press does not
    // leave two entries for one finger.
    if (!live || (capture != captures_.end() && capture->target)) return false;
    if (capture != captures_.end()) captures_.erase(capture);
    return press(scene, input, touch);
}

void EventSystem::dispatch(Scene& scene, Input& input) {
    for (const Touch& touch : input.touches()) {
        auto capture = std::find_if(captures_.begin(), captures_.end(), [&](const Capture& e) { return e.fingerId == touch.fingerId; });
        if (touch.phase == TouchPhase::Began) {
            if (capture != captures_.end()) captures_.erase(capture);
            press(scene, input, touch);
            continue;
        }
        // A down at (100, 50) moved to (110, 50) gives a delta of (10, 0); a further move to (115,
        // 50) gives (5, 0).
        if (capture == captures_.end() || touch.phase == TouchPhase::Stationary) continue;
        PointerEvent event{touch.fingerId, touch.position, touch.position - capture->lastPosition};
        capture->lastPosition = touch.position;
        GameObject* target = capture->target.get();
        bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
        // The event and target are already copied out, because the erase invalidates the iterator
        // and the handler may change the list through retryDown.
        if (ended) captures_.erase(capture);
        if (!target) continue;
        send(*target, ended ? &PointerHandler::onPointerUp : &PointerHandler::onPointerDrag, event);
    }
}

}  // namespace ka
