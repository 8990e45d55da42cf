#pragma once
#include <cstddef>
#include <span>
#include <vector>
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/input/Keys.h"
#include "platform/input/Pads.h"

namespace ka {

class GameObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen during this frame. Positions are output pixels, origin lower left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    // Movement since the previous frame.
    Vec2 deltaPosition;
    // The interface took this finger's down (a button, a panel, its backdrop): what lies under
    // the interface (the pads, the menu's world buttons) leaves it alone.
    bool taken = false;
    // The element that took it, when one did.
    Ref<GameObject> takenBy;
};

enum class TouchAction { Down, Move, Up, Cancel };
enum class Key { Back };

// This frame's touches, mouse and keys. Events (from SDL or injected by tests and tools) queue
// up between frames and are applied together by beginFrame(), so every reader in a frame sees
// the same state. A touch is Began in exactly one frame and Ended (or Cancelled) in exactly one
// frame, even when its down and up arrive within the same frame.
// Physics steps see the touches through stepTouches(): a frame may have no step (above 50
// frames a second) or several, so there a touch is Began in exactly one step and Ended in
// exactly one step, however many frames lie between.
class Input {
public:
    // The left mouse button is one more touch, with a finger id no real finger gets.
    static constexpr int kMouseFingerId = -1;
    // Fingers held or waiting at once; a new finger past this is ignored until one lifts.
    static constexpr std::size_t kMaxFingers = 20;

    // Takes room for every finger at once (and a few events each), so that a steady game never
    // grows a list when one more finger comes down.
    Input();

    void injectTouch(int fingerId, TouchAction action, Vec2 position);
    void injectMouseButton(bool down, Vec2 position);
    void injectMouseMove(Vec2 position);
    void injectKey(Key key);

    // Called by the engine once per frame, before anything reads input.
    void beginFrame();
    // Called by the engine before each physics step.
    void beginStep();

    std::size_t touchCount() const { return touches_.size(); }
    const Touch& touch(std::size_t index) const { return touches_.at(index); }
    std::span<const Touch> touches() const { return touches_; }
    // The touches as this physics step sees them: first the fingers that went down or lifted
    // since the previous step, in order (a finger that did both appears twice), then the
    // other fingers still down.
    std::span<const Touch> stepTouches() const { return stepTouches_; }
    const Touch* findTouch(int fingerId) const;
    bool anyTouchBegan() const;

    bool mouseButtonWentDown() const;
    bool mouseButtonHeld() const;
    Vec2 mousePosition() const { return mousePosition_; }
    // The back key went down in this frame and nothing took it yet.
    bool backPressed() const { return backPressed_ && !backTaken_; }
    // Whether it went down in this frame at all, taken or not (recorders).
    bool backArrived() const { return backPressed_; }
    // A full-screen panel answered the back key: the game under it does not see it.
    void takeBack() { backTaken_ = true; }
    // The interface took this finger's down (EventSystem): the finger's touch and its step
    // events carry the mark, by is the element that took it (may be null).
    void markTaken(int fingerId, GameObject* by);
    // Events waiting for a frame: bounded, however many arrive (a few per finger).
    std::size_t queuedEvents() const { return queue_.size(); }

    // The keyboard and the game pads, which drive the on-screen sticks on the desktop.
    Keys& keys() { return keys_; }
    const Keys& keys() const { return keys_; }
    Pads& pads() { return pads_; }
    const Pads& pads() const { return pads_; }

private:
    enum class EventKind { Touch, MouseMove, Key };
    struct Event {
        EventKind kind;
        int fingerId = 0;
        TouchAction action = TouchAction::Move;
        Vec2 position;
        Key key = Key::Back;
    };

    Touch* findLiveTouch(int fingerId);
    std::size_t fingersHeldOrQueued() const;
    void queueMousePosition(Vec2 position);
    // False when the event must wait for the next frame.
    bool applyTouchEvent(const Event& e);

    std::vector<Event> queue_;
    // Kept for their room, so that a frame allocates nothing.
    std::vector<Event> pending_;
    std::vector<int> waitingFingers_;
    std::vector<Touch> touches_;
    // Downs and lifts no physics step has seen yet.
    std::vector<Touch> unseenByStep_;
    std::vector<Touch> stepTouches_;
    std::vector<Vec2> frameStartPositions_;
    Vec2 mousePosition_;
    bool mouseDownQueued_ = false;
    bool backPressed_ = false;
    bool backTaken_ = false;
    Keys keys_;
    Pads pads_;
};

}  // namespace ka
