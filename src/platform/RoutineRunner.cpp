/*
 * Drives coroutines that wait across frames: starting one runs it to its first wait, and each tick
 * polls the waits stored in the coroutine promises and resumes those that are due. The runner owns
 * the coroutine frames from start onward. Stopping only sets a flag; a frame is destroyed later,
 * by compact when no routine is executing, or by start for the routine it has just run.
 */
#include "platform/RoutineRunner.h"

#include <algorithm>
#include "platform/Behaviour.h"

namespace ka {

double routineNow(const RoutineRunner& runner) { return runner.now(); }

RoutineRunner::~RoutineRunner() { stopAll(); compact(); }

RoutineId RoutineRunner::start(Behaviour& owner, Routine routine, double now) {
    // The clock and the runner pointer must be set before the first resume, because WaitSeconds
    // computes its resume time from them.
    now_ = std::max(now_, now);
    Routine::Handle h = routine.release();
    if (!h) return 0;
    h.promise().runner = this;
    RoutineId id = nextId_++;
    entries_.push_back({id, Ref<Behaviour>(owner), h});
    // Run at once up to the first wait, as a routine started from game code expects.
    size_t index = entries_.size() - 1;
    // The routine may start others, which can reallocate entries_, so it runs on a copy and its
    // entry is found again by id.
    Entry copy = entries_[index];
    bool alive = resume(copy);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (it != entries_.end()) {
        it->stopRequested = it->stopRequested || !alive;
        if (it->stopRequested) {
            it->handle.destroy();
            entries_.erase(it);
        }
    }
    return id;
}

bool RoutineRunner::resume(Entry& e) {
    RoutineId previous = runningId_;
    runningId_ = e.id;
    // Cleared first; the next awaiter that suspends writes its own wait.
    e.handle.promise().wait = Routine::promise_type::Wait::None;
    e.handle.resume();
    runningId_ = previous;
    return !e.handle.done();
}

void RoutineRunner::stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id) e.stopRequested = true;
    }
}

void RoutineRunner::stopAllOf(const Behaviour& owner) {
    for (Entry& e : entries_) {
        // Routines whose owner is already gone are flagged too.
        if (e.owner.get() == &owner || !e.owner) e.stopRequested = true;
    }
}

void RoutineRunner::stopAll() {
    for (Entry& e : entries_) e.stopRequested = true;
}

size_t RoutineRunner::running() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return !e.stopRequested; }));
}

void RoutineRunner::tick(double now) {
    now_ = now;
    using Wait = Routine::promise_type::Wait;
    // Routines started during this tick wait for the next one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopRequested) continue;
        if (!entries_[i].owner) { entries_[i].stopRequested = true; continue; }
        auto& p = entries_[i].handle.promise();
        bool due = false;
        switch (p.wait) {
            case Wait::None: due = true; break;
            // The tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which
            // still counts as reaching 1.0.
            case Wait::Time: due = now >= p.resumeAt - 1e-9; break;
            case Wait::Frames: due = --p.framesLeft <= 0; break;
            case Wait::Condition: due = p.condition(); break;
        }
        if (!due) continue;
        Entry copy = entries_[i];
        bool alive = resume(copy);
        if (!alive) entries_[i].stopRequested = true;
    }
    compact();
}

void RoutineRunner::compact() {
    if (runningId_ != 0) return;  // never destroy a frame that is executing
    // In place, keeping the order (a stable partition would take a temporary buffer every frame).
    for (Entry& e : entries_) {
        if (e.stopRequested) e.handle.destroy();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.stopRequested; });
}

}  // namespace ka
