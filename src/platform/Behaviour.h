#pragma once
#include <cstdint>
#include <functional>
#include "platform/Component.h"
#include "platform/Routine.h"

namespace ka {

class Collider;
struct Contact;

using TimerId = std::uint64_t;

// A component with per-step, per-frame and contact hooks, timers and routines.
class Behaviour : public Component {
public:
    virtual void physicsStep() {}
    virtual void frame() {}
    virtual void lateFrame() {}
    virtual void contactBegin(const Contact&) {}
    virtual void contactEnd(const Contact&) {}
    virtual void triggerEnter(Collider&) {}
    virtual void triggerStay(Collider&) {}
    virtual void triggerExit(Collider&) {}

    // Timers run on game time, also while this behaviour is disabled or its object inactive;
    // they stop when cancelled or when the behaviour is destroyed.
    TimerId after(double seconds, std::function<void()> fn);
    TimerId every(double firstSeconds, double intervalSeconds, std::function<void()> fn);
    void cancelTimer(TimerId id);
    void cancelAllTimers();

    // Routines run until their first wait at once; they stop when the object is deactivated.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    void objectDeactivated() override { stopAllRoutines(); }
};

}  // namespace ka
