#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "platform/Coroutine.h"

namespace ka {

class RoutineRunner;
using RoutineId = std::uint64_t;

// A routine that waits across frames, written as a C++20 coroutine:
//   Routine blink() { while (true) { toggle(); co_await WaitSeconds{0.5}; } }
// Started with Behaviour::startRoutine; it runs at once up to its first wait.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Time, Frames, Condition };
        Wait wait = Wait::None;
        double resumeAt = 0;
        int framesLeft = 0;
        std::function<bool()> condition;
        RoutineRunner* runner = nullptr;

        Routine get_return_object() { return Routine{coroutine::coroutine_handle<promise_type>::from_promise(*this)}; }
        coroutine::suspend_always initial_suspend() noexcept { return {}; }
        coroutine::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coroutine::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Game time the runner has reached; defined in RoutineRunner.cpp.
double routineNow(const RoutineRunner& runner);

// Resume after this many seconds of game time.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::Time;
        p.resumeAt = routineNow(*p.runner) + seconds;
    }
    void await_resume() const noexcept {}
};

// Resume after this many frames (1 = the next frame).
struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::Frames;
        p.framesLeft = frames;
    }
    void await_resume() const noexcept {}
};

// Resume on the first frame where the condition holds (a download finished ...). g++ 12
// mishandles a temporary awaiter whose condition owns state (a captured shared_ptr): write
// `WaitUntil done{...}; co_await done;` in that case.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::Condition;
        p.condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace ka
