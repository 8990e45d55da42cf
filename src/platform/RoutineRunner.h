#pragma once
#include <vector>
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace ka {

class Behaviour;

// Runs the routines of every behaviour, once per frame after the timers.
class RoutineRunner {
public:
    ~RoutineRunner();
    RoutineId start(Behaviour& owner, Routine routine, double now);
    void stop(RoutineId id);
    void stopAllOf(const Behaviour& owner);
    void stopAll();
    // Resumes every routine whose wait is over at this game time.
    void tick(double now);
    double now() const { return now_; }
    size_t running() const;

private:
    struct Entry {
        RoutineId id;
        Ref<Behaviour> owner;
        Routine::Handle handle;
        bool stopRequested = false;
    };
    bool resume(Entry& e);  // false once the routine has finished
    void compact();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    RoutineId runningId_ = 0;
    double now_ = 0;
};

}  // namespace ka
