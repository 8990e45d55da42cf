/*
 * Runs a cycle of three states on physics steps; each state counts down its own timer and reloads
 * the next state's timer as it hands over. Both start and enable put the cycle back to its
 * beginning.
 */
#include "arena/MovibleObject.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"

namespace ka {

void MovibleObject::restart() {
    time1Actual = time1Max;
    time2Actual = time2Max;
    timePauseActual = timePauseMax;
    state = kPause;
}

void MovibleObject::start() {
    body_ = gameObject().getComponent<RigidBody>();
    restart();
}

void MovibleObject::onEnable() { restart(); }

void MovibleObject::move(Vec2 velocity) {
    // Turns the velocity from the platform's own axes into world axes and scales it to the
    // distance of one step.
    Vec2 delta = transform().transformDirection(velocity) * static_cast<float>(Engine::kStep);
    Vec2 at = transform().position().xy() + delta;
    if (RigidBody* body = body_.get()) {
        body->movePosition(at);
    } else {
        transform().setPosition(at);
    }
}

void MovibleObject::physicsStep() {
    switch (state) {
        case kPause:
            // A timePauseMax of 3 waits three steps; 0 still takes one.
            if (--timePauseActual < 1) {
                state = kLeg1;
                time1Actual = time1Max;
            }
            break;
        case kLeg1:
            --time1Actual;
            // The move comes before the end test, so the last counted step moves the platform too:
            // a time1Max of 3 gives three moves.
            move(Moove1);
            if (time1Actual < 1) {
                state = kLeg2;
                time2Actual = time2Max;
            }
            break;
        case kLeg2:
            --time2Actual;
            move(Moove2);
            if (time2Actual < 1) {
                state = kPause;
                timePauseActual = timePauseMax;
            }
            break;
    }
}

}  // namespace ka
