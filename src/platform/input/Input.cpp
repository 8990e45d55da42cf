#include "platform/input/Input.h"

#include <algorithm>
#include <utility>
#include "platform/GameObject.h"

namespace ka {

// A finger's queued events are folded as they arrive, so that the queue holds at most a finger's
// end, one new down and its end ([Up] [Down [Up]]), whatever floods in between two frames:
// moves keep only where they end up, and a newer tap replaces a tap still waiting.
Input::Input() {
    constexpr std::size_t kEventsAtHand = 4 * kMaxFingers;
    queue_.reserve(kEventsAtHand);
    pending_.reserve(kEventsAtHand);
    waitingFingers_.reserve(kMaxFingers);
    touches_.reserve(kMaxFingers);
    unseenByStep_.reserve(kMaxFingers);
    stepTouches_.reserve(kMaxFingers);
    frameStartPositions_.reserve(kMaxFingers);
}

void Input::injectTouch(int fingerId, TouchAction action, Vec2 position) {
    auto isFinger = [&](const Event& e) { return e.kind == EventKind::Touch && e.fingerId == fingerId; };
    auto last = std::find_if(queue_.rbegin(), queue_.rend(), isFinger);
    const Touch* touch = findTouch(fingerId);
    bool holding = touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Cancelled;
    if (last == queue_.rend()) {
        // A move or an end of no touch would be ignored anyway; so is a finger past what any
        // screen carries.
        if (action != TouchAction::Down && !holding) return;
        if (action == TouchAction::Down && (holding || (!touch && fingersHeldOrQueued() >= kMaxFingers))) return;
        queue_.push_back({EventKind::Touch, fingerId, action, position});
        return;
    }
    auto ends = [](TouchAction a) { return a == TouchAction::Up || a == TouchAction::Cancel; };
    switch (action) {
        case TouchAction::Move:
            // A move after an end has no touch to move.
            if (!ends(last->action)) last->position = position;
            return;
        case TouchAction::Down:
            if (last->action == TouchAction::Move) return;  // a move of a held touch: it is down
            if (!ends(last->action)) return;  // already going down
            if (auto before = std::find_if(std::next(last), queue_.rend(), isFinger);
                before != queue_.rend() && before->action == TouchAction::Down) {
                before->position = position;  // the waiting tap gives way to this one
                queue_.erase(std::next(last).base());
                return;
            }
            break;
        case TouchAction::Up:
        case TouchAction::Cancel:
            if (ends(last->action)) return;
            if (last->action == TouchAction::Move) {
                *last = {EventKind::Touch, fingerId, action, position};
                return;
            }
            break;
    }
    queue_.push_back({EventKind::Touch, fingerId, action, position});
}

std::size_t Input::fingersHeldOrQueued() const {
    std::size_t count = touches_.size();
    for (auto e = queue_.begin(); e != queue_.end(); ++e) {
        if (e->kind != EventKind::Touch || findTouch(e->fingerId)) continue;
        auto sameFinger = [&](const Event& earlier) { return earlier.kind == EventKind::Touch && earlier.fingerId == e->fingerId; };
        if (std::none_of(queue_.begin(), e, sameFinger)) ++count;
    }
    return count;
}

void Input::queueMousePosition(Vec2 position) {
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Event& e) { return e.kind == EventKind::MouseMove; });
    if (queued != queue_.end()) {
        queued->position = position;  // only where the pointer ends up matters
    } else {
        queue_.push_back({EventKind::MouseMove, kMouseFingerId, TouchAction::Move, position});
    }
}

void Input::injectMouseButton(bool down, Vec2 position) {
    queueMousePosition(position);
    if (down == mouseDownQueued_) return;
    mouseDownQueued_ = down;
    injectTouch(kMouseFingerId, down ? TouchAction::Down : TouchAction::Up, position);
}

void Input::injectMouseMove(Vec2 position) {
    queueMousePosition(position);
    if (mouseDownQueued_) injectTouch(kMouseFingerId, TouchAction::Move, position);
}

void Input::injectKey(Key key) {
    auto sameKey = [&](const Event& e) { return e.kind == EventKind::Key && e.key == key; };
    if (std::none_of(queue_.begin(), queue_.end(), sameKey)) queue_.push_back({EventKind::Key, 0, TouchAction::Move, {}, key});
}

void Input::beginFrame() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    frameStartPositions_.clear();
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        frameStartPositions_.push_back(t.position);
    }
    backPressed_ = false;
    backTaken_ = false;
    keys_.beginFrame();
    pads_.beginFrame();

    pending_.clear();
    pending_.swap(queue_);
    // Once one event of a finger waits, its later events wait too, so they keep their order.
    waitingFingers_.clear();
    for (const Event& e : pending_) {
        switch (e.kind) {
            case EventKind::MouseMove:
                mousePosition_ = e.position;
                break;
            case EventKind::Key:
                backPressed_ = backPressed_ || e.key == Key::Back;
                break;
            case EventKind::Touch:
                if (std::find(waitingFingers_.begin(), waitingFingers_.end(), e.fingerId) != waitingFingers_.end() || !applyTouchEvent(e)) {
                    waitingFingers_.push_back(e.fingerId);
                    queue_.push_back(e);
                }
                break;
        }
    }

    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Vec2 start = i < frameStartPositions_.size() ? frameStartPositions_[i] : touches_[i].position;
        touches_[i].deltaPosition = touches_[i].position - start;
    }
}

bool Input::applyTouchEvent(const Event& e) {
    Touch* t = findLiveTouch(e.fingerId);
    bool endedThisFrame = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled);
    if (endedThisFrame) return false;
    switch (e.action) {
        case TouchAction::Down:
            if (!t) {
                touches_.push_back({e.fingerId, TouchPhase::Began, e.position, {}});
                unseenByStep_.push_back(touches_.back());
            }
            return true;
        case TouchAction::Move:
            if (!t) return true;
            t->position = e.position;
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return true;
        case TouchAction::Up:
        case TouchAction::Cancel:
            if (!t) return true;
            if (t->phase == TouchPhase::Began) return false;
            t->position = e.position;
            t->phase = e.action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
            unseenByStep_.push_back(*t);
            return true;
    }
    return true;
}

void Input::beginStep() {
    stepTouches_.clear();
    for (const Touch& event : unseenByStep_) {
        Touch seen = event;
        // A finger that went down and is still on the screen is seen where it is now.
        if (const Touch* now = findTouch(event.fingerId); now && event.phase == TouchPhase::Began) {
            seen.position = now->position;
        }
        seen.deltaPosition = {};
        stepTouches_.push_back(seen);
    }
    for (const Touch& t : touches_) {
        bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
        bool listed = std::find_if(unseenByStep_.begin(), unseenByStep_.end(), [&](const Touch& e) { return e.fingerId == t.fingerId; }) != unseenByStep_.end();
        if (lifted || listed) continue;
        Touch seen = t;
        // Its down was seen by an earlier step of this frame.
        if (seen.phase == TouchPhase::Began) seen.phase = TouchPhase::Stationary;
        stepTouches_.push_back(seen);
    }
    unseenByStep_.clear();
}

void Input::markTaken(int fingerId, GameObject* by) {
    auto mark = [&](Touch& t) {
        t.taken = true;
        t.takenBy = by;
    };
    if (Touch* live = findLiveTouch(fingerId)) mark(*live);
    // The down no step has seen yet (a finger goes down at most once between two steps' reads).
    for (Touch& unseen : unseenByStep_) {
        if (unseen.fingerId == fingerId && unseen.phase == TouchPhase::Began) mark(unseen);
    }
}

Touch* Input::findLiveTouch(int fingerId) { return const_cast<Touch*>(std::as_const(*this).findTouch(fingerId)); }

const Touch* Input::findTouch(int fingerId) const {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& e) { return e.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

bool Input::anyTouchBegan() const {
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

bool Input::mouseButtonWentDown() const {
    const Touch* t = findTouch(kMouseFingerId);
    return t && t->phase == TouchPhase::Began;
}

bool Input::mouseButtonHeld() const {
    const Touch* t = findTouch(kMouseFingerId);
    return t && (t->phase == TouchPhase::Began || t->phase == TouchPhase::Moved || t->phase == TouchPhase::Stationary);
}

}  // namespace ka
