#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

// Delayed and repeating calls on game time. A timer belongs to a behaviour and dies with it, but
// keeps running while that behaviour is disabled or its object inactive.
class TimerQueue {
public:
    TimerId after(Behaviour& owner, double now, double seconds, std::function<void()> fn);
    TimerId every(Behaviour& owner, double now, double first, double interval, std::function<void()> fn);
    void cancel(TimerId id);
    void cancelAllOf(const Behaviour& owner);
    void clear() { for (auto& t : timers_) t->cancelled = true; }
    // Fires every timer due at this game time, in the order they were made.
    void tick(double now);
    size_t pending() const { return timers_.size(); }

private:
    struct Timer {
        TimerId id;
        Ref<Behaviour> owner;
        const Behaviour* ownerAddress;
        double due;
        double interval;  // 0: fires once
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<std::unique_ptr<Timer>> timers_;
    TimerId nextId_ = 1;
};

}  // namespace ka
