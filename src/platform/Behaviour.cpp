/*
 * Hands timers and routines to the engine's shared queues with this behaviour as their owner, so
 * that cancelling or stopping all of them reaches only its own. It also keeps the flags for hooks
 * the scene need not call.
 */
#include "platform/Behaviour.h"

#include "platform/Engine.h"
#include "platform/RoutineRunner.h"
#include "platform/Scene.h"
#include "platform/TimerQueue.h"

namespace ka {

TimerId Behaviour::after(double seconds, std::function<void()> fn) {
    Engine& e = engine();
    return e.timers().after(*this, e.time(), seconds, std::move(fn));
}

TimerId Behaviour::every(double firstSeconds, double intervalSeconds, std::function<void()> fn) {
    Engine& e = engine();
    return e.timers().every(*this, e.time(), firstSeconds, intervalSeconds, std::move(fn));
}

void Behaviour::cancelTimer(TimerId id) { engine().timers().cancel(id); }
void Behaviour::cancelAllTimers() { engine().timers().cancelAllOf(*this); }

RoutineId Behaviour::startRoutine(Routine routine) {
    Engine& e = engine();
    return e.routines().start(*this, std::move(routine), e.time());
}

// Nothing here clears this mark, unlike the resting one, which wakeForSteps takes off.
void Behaviour::leaveHook(std::uint8_t hook) {
    unusedHooks_ |= hook;
    scene().hookLeft(*this, hook);
}

void Behaviour::restFromSteps() {
    // The scene is told only when the state changes, so a behaviour may ask for rest on every idle
    // step, or wake twice in one contact, without listing itself again.
    if (restingHooks_ & kPhysicsStepHook) return;
    restingHooks_ |= kPhysicsStepHook;
    scene().hookLeft(*this, kPhysicsStepHook);
}

void Behaviour::wakeForSteps() {
    if (!(restingHooks_ & kPhysicsStepHook)) return;
    restingHooks_ &= static_cast<std::uint8_t>(~kPhysicsStepHook);
    scene().stepsWoken(*this);
}

void Behaviour::stopRoutine(RoutineId id) { engine().routines().stop(id); }
void Behaviour::stopAllRoutines() { engine().routines().stopAllOf(*this); }

}  // namespace ka
