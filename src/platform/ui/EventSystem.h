#pragma once
#include <vector>
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;
class Input;
class PointerHandler;
class Scene;
class UiImage;
struct PointerEvent;
struct Touch;

// Delivers this frame's touches to the UI. A finger's down goes to the top-most raycast target
// under it (the one drawn last) and from there to the nearest object, itself or a parent, with a
// pointer handler; that object then gets every drag and the up of the finger, wherever it moves.
// A down on no target, or on a target with no handler above it, reaches nothing. A down on any
// target is taken by the interface (Input::markTaken), handled or not, so that what lies under
// it (the pads, the world's buttons) leaves it alone. While a full-screen panel shows, a down
// reaches only what lies in a shown panel, and every down is taken.
class EventSystem {
public:
    EventSystem();

    void dispatch(Scene& scene, Input& input);

    // For UI that moves under a finger after this frame's events went out (a pad that jumps to
    // where a touch began, during a physics step): if the finger's down reached nothing, it is
    // delivered again to whatever is under it now. True when a handler took it.
    bool retryDown(Scene& scene, Input& input, const Touch& touch);

    // The top-most live raycast target at a screen point, or null.
    static UiImage* raycast(Scene& scene, Vec2 screenPoint);

private:
    struct Capture {
        int fingerId;
        Ref<GameObject> target;
        Vec2 lastPosition;
    };
    using Handler = void (PointerHandler::*)(const PointerEvent&);

    bool press(Scene& scene, Input& input, const Touch& touch);
    static GameObject* handlerObject(GameObject& hit);
    static void send(GameObject& target, Handler handler, const PointerEvent& event);

    std::vector<Capture> captures_;
};

}  // namespace ka
