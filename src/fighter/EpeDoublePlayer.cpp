/*
 * Each physics step reads the stick, spends a dash step, moves the body by hand and, last, acts on
 * a let-go. Pushing the stick arms the sword and centring it sets directionChosen, which starts a
 * dash if the gauge is full enough; because release() runs after dash(), the first dash move comes
 * one step later. RecupHit counts the dash down and decides whether aim() reads the stick or holds
 * the dash direction. Contacts shove the other body, and a weapon clash suspends handling through
 * choctime.
 */
#include "fighter/EpeDoublePlayer.h"

#include <algorithm>
#include <cmath>
#include "fighter/LeftJoystick.h"
#include "fighter/RightJoystick.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"

namespace ka {

void EpeDoublePlayer::start() {
    // active must be set before this runs: setting it later lets physicsStep() work but schedules
    // no refill tick.
    if (!active) return;
    every(kFirstRefill, kRefillEvery, [this] { recupstate(); });
    gauge.start();
}

void EpeDoublePlayer::recupstate() {
    if (active) gauge.refill(kRefill);
}

void EpeDoublePlayer::physicsStep() {
    if (!active) return;
    aim();
    timeFirsAtt += 1;
    if (gauge.full() && gauge.zeroAtteintGaz) {
        gauge.restore();
        gauge.zeroAtteintGaz = false;
    }
    dash();
    handle();
    if (directionChosen) release();
}

void EpeDoublePlayer::aim() {
    if (RecupHit < kHeldSteps) {
        TouchJoystick* stick = PlayerOneOrTwo ? static_cast<TouchJoystick*>(rightJoystick.get())
                                              : static_cast<TouchJoystick*>(leftJoystick.get());
        direction = stick ? stick->GetInputDirection().xy() : Vec2{};
    } else {
        direction = Powerhit / 2;
    }
    // Stored before direction is normalised, so dash speed follows how far the stick was pushed: a
    // push of (0.5, 0) stores (1, 0). Zero is skipped so that the last push survives the let-go
    // that starts the dash.
    if (direction != Vec2{}) Powerhit = direction * 2;
    // Armed by any push, as every weapon is: the length is tested once normalised.
    direction = unitOrZero(direction);
    float length = direction.length();
    if (length > kArmLength && timeFirsAtt > kWarmUpSteps) PowerhitReady = true;
    if (length == 0 && PowerhitReady) {
        PowerhitReady = false;
        directionChosen = true;
    }
}

void EpeDoublePlayer::dash() {
    if (RecupHit <= 0) return;
    RecupHit -= 1;
    if (gauge.burn(kBurnPerStep)) {
        moveBy(Powerhit * speed2);
        return;
    }
    Powerhit = {};
    if (Gaz) Gaz->setActive(false);
}

void EpeDoublePlayer::handle() {
    if (choctime < 1) {
        if (RecupHit <= kHandledSteps) moveBy(direction * speed);
    } else {
        choctime -= 1;
    }
}

void EpeDoublePlayer::release() {
    gauge.redraw();
    if (gauge.Propulsion <= kFullEnough && timeFirsAtt > kWarmUpSteps) {
        RecupHit = kDashSteps;
        if (Powerhit.x > 0.1f) direction.x = kDashLean;
        if (Powerhit.x < -0.1f) direction.x = -kDashLean;
        if (Gaz) Gaz->setActive(true);
        gauge.showDashing();
    }
    if (RecupHit <= kRearmedSteps) direction = {};
    directionChosen = false;
}

void EpeDoublePlayer::moveBy(Vec2 velocity) {
    if (RigidBody* body = rb.get()) body->movePosition(body->position() + velocity * Engine::fixedDeltaTime());
}

bool EpeDoublePlayer::showImpact(Vec2 p, bool show) {
    if (!collision || !show) return false;
    collision->setActive(false);
    collision->setActive(true);
    collision->transform().setPosition(p);
    return true;
}

void EpeDoublePlayer::contactBegin(const Contact& contact) {
    if (!active || !contact.otherBody || !contact.otherObject) return;
    RigidBody& other = *contact.otherBody;
    const GameObject& hit = *contact.otherObject;
    float v = contact.relativeVelocity.length();
    Vec2 origin = transform().position().xy();
    for (int i = 0; i < contact.pointCount; ++i) {
        Vec2 p = contact.points[static_cast<std::size_t>(i)];
        Vec2 d = p - origin;
        bool effectShowing = collision && collision->activeInHierarchy();
        if (hit.compareTag("arme")) {
            float s = v + chocpower;
            showImpact(p, v > 15 && !effectShowing);
            other.addForce(unitOrZero(d) * s);
            // A clash at speed 30 suspends handling for 20 steps, and the cap of 70 is reached at
            // about 105. A weaker clash replaces a longer suspension still running.
            choctime = std::min(static_cast<int>(std::lround(v / 1.5f)), kLongestClash);
        } else if (hit.compareTag("pointfaible")) {
            float s = v / 7 * chocpower;
            showImpact(p, v / 7 > 5 && !effectShowing);
            // d keeps its length here, unlike in a weapon clash, so a point further from the
            // sword's origin is pushed harder.
            other.addForce(d * s);
        } else if (hit.compareTag("membre") || hit.compareTag("tete")) {
            bool head = hit.compareTag("tete");
            float s = (head ? v / 10 + 6.5f : v / 15 + 5.5f) * chocpower;
            // A head struck at speed 20 gives 8.5 times chocpower, or 4.25 times while the effect
            // shows.
            if (effectShowing) s /= 2;
            showImpact(p, !effectShowing);
            other.addForce(d * s);
        } else {
            continue;
        }
        rbautre = &other;
    }
}

}  // namespace ka
