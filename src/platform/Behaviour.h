#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include "platform/Component.h"
#include "platform/Routine.h"

namespace ka {

class Collider;
struct Contact;

using TimerId = std::uint64_t;

// A component with per-step, per-frame and contact hooks, timers and routines.
class Behaviour : public Component {
public:
    // The scene calls a per-step or per-frame hook only on behaviours whose class overrides it
    // (see hooksLeftAloneBy). Should a default run all the same (a same-named function that hides
    // it without overriding), it notes that the class left it alone and the scene stops calling it.
    // (So an override never calls these.)
    virtual void physicsStep() { leaveHook(kPhysicsStepHook); }
    virtual void frame() { leaveHook(kFrameHook); }
    virtual void lateFrame() { leaveHook(kLateFrameHook); }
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

protected:
    // A behaviour with nothing to do step after step may rest: its physicsStep is not called
    // until it wakes, and it keeps its place in the order. A resting behaviour costs a step nothing.
    void restFromSteps();
    void wakeForSteps();
    bool restingFromSteps() const { return (restingHooks_ & kPhysicsStepHook) != 0; }

private:
    friend class Scene;
    friend class GameObject;
    enum : std::uint8_t { kPhysicsStepHook = 1, kFrameHook = 2, kLateFrameHook = 4 };
    // A default hook ran: the class left it alone after all.
    void leaveHook(std::uint8_t hook);

    // The per-step and per-frame hooks the class T leaves alone, read from its type (a hook that
    // neither T nor a base between it and Behaviour declares names Behaviour's own), so that the
    // scene never lists it for them, inactive pooled objects included.
    template <class T>
    static constexpr std::uint8_t hooksLeftAloneBy() {
        using Own = void (Behaviour::*)();
        std::uint8_t bits = 0;
        if (std::is_same_v<decltype(&T::physicsStep), Own>) bits |= kPhysicsStepHook;
        if (std::is_same_v<decltype(&T::frame), Own>) bits |= kFrameHook;
        if (std::is_same_v<decltype(&T::lateFrame), Own>) bits |= kLateFrameHook;
        return bits;
    }

    std::uint8_t unusedHooks_ = 0;
    std::uint8_t restingHooks_ = 0;  // hooks it does not need for now (restFromSteps)
    std::uint8_t listedIn_ = 0;  // the scene's hook lists it is on, one bit each
};

}  // namespace ka
