/*
 * Runs callbacks once the game time given to tick reaches their due time. Cancelling only marks a
 * timer, and tick erases marked ones after its loop, so a callback may add or cancel timers while
 * others fire.
 */
#include "platform/TimerQueue.h"

#include <algorithm>

namespace ka {

TimerId TimerQueue::after(Behaviour& owner, double now, double seconds, std::function<void()> fn) {
    TimerId id = nextId_++;
    timers_.push_back(std::make_unique<Timer>(Timer{id, Ref<Behaviour>(owner), &owner, now + seconds, 0.0, std::move(fn)}));
    return id;
}

TimerId TimerQueue::every(Behaviour& owner, double now, double first, double interval, std::function<void()> fn) {
    TimerId id = nextId_++;
    // A zero interval would fire forever within one tick.
    double step = std::max(interval, 1e-3);
    timers_.push_back(std::make_unique<Timer>(Timer{id, Ref<Behaviour>(owner), &owner, now + first, step, std::move(fn)}));
    return id;
}

void TimerQueue::cancel(TimerId id) {
    for (auto& t : timers_) {
        if (t->id == id) t->cancelled = true;
    }
}

void TimerQueue::cancelAllOf(const Behaviour& owner) {
    for (auto& t : timers_) {
        if (t->ownerAddress == &owner) t->cancelled = true;
    }
}

void TimerQueue::tick(double now) {
    constexpr double kEpsilon = 1e-9;
    size_t count = timers_.size();  // timers made while firing wait for the next tick
    for (size_t i = 0; i < count; ++i) {
        // Each Timer has its own heap block, so t stays valid when fn adds timers and timers_
        // reallocates.
        Timer* t = timers_[i].get();
        while (!t->cancelled && t->due <= now + kEpsilon) {
            if (!t->owner) { t->cancelled = true; break; }
            if (t->interval > 0) {
                // Steps from the old due time, so a late tick catches up: due 1.0, interval 0.5,
                // now 2.1 fires three times.
                t->due += t->interval;
            } else {
                // Marked before the call, which ends the loop after one firing.
                t->cancelled = true;
            }
            t->fn();
        }
    }
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->cancelled; });
}

}  // namespace ka
