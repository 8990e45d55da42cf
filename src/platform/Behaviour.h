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
    // The default per-step and per-frame hooks note that the class left them alone, and the scene
    // stops calling them on this behaviour. (So an override never calls these.)
    virtual void physicsStep() { unusedHooks_ |= kPhysicsStepHook; }
    virtual void frame() { unusedHooks_ |= kFrameHook; }
    virtual void lateFrame() { unusedHooks_ |= kLateFrameHook; }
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

private:
    friend class Scene;
    friend class GameObject;
    enum : std::uint8_t { kPhysicsStepHook = 1, kFrameHook = 2, kLateFrameHook = 4 };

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
};

}  // namespace ka
