/*
 * Runs a hook in two forms: a resting one swung by the stick, and a flying one that is launched,
 * bites and drags the arm along the rope. isGrab tells which form is in use, GrabCount how long a
 * bite may still hold, and timeGrab when a flight or bite times out. Each physics step measures
 * the rope, lets the base class act, fires a held release, then swings or reels, and counts down
 * last. Contacts start a hold or cut the flight short, and bringHome ends both.
 */
#include "weapons/mechanics/grappin.h"

#include <cmath>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/ControlTable.h"

namespace ka {
namespace {

// The tags and layers a flying hook bites into.
bool bites(const GameObject& other) {
    for (const char* tag : {"mur", "rebond", "sol", "arme", "blue", "red"}) {
        if (other.compareTag(tag)) return true;
    }
    int layer = other.layer();
    return layer == 11 || layer == 8 || layer == 16;
}

Vec2 flat(const GameObject& o) { return o.transform().position().xy(); }

}  // namespace

grappin::grappin() : WeaponBehaviour(ControlTable::row("grappin")) {}

void grappin::start() {
    WeaponBehaviour::start();
    if (!GrabShoot) GrabShoot = &gameObject();
    resting_ = formOf(GrabStatic.get());
    flying_ = formOf(GrabShoot.get());
    restingBody_ = resting_.collider ? resting_.collider->attachedBody() : nullptr;
    armBody_ = bras ? bras->getComponent<RigidBody>() : nullptr;
    flying_.show(false);
    if (filDuGrappin) {
        // drawRope and ropeAtHook write points 0 and 1 by index, so the line needs two points
        // before either runs.
        filDuGrappin->points.assign(2, transform().position().xy());
        filDuGrappin->gameObject().setActive(false);
    }
    freezeFlyingHook(true);
    isGrab = true;
}

void grappin::physicsStep() {
    // Goes first so that Distance is this step's value when holdOrHandle compares it and takes its
    // log.
    drawRope();
    // Counters, aim, the handling force on the hook, arming, and the launch at a release.
    WeaponBehaviour::physicsStep();
    // A release held while the hook was out fires as soon as it is home.
    if (launchPending_ && isGrab) {
        launchPending_ = false;
        launch(control.Power);
    }
    holdOrHandle();
    countDownFlight();
}

void grappin::drawRope() {
    if (!bras) return;
    Vec2 hook = transform().position().xy();
    Vec2 arm = flat(*bras);
    if (Line* rope = filDuGrappin.get()) {
        rope->points[0] = hook;
        rope->points[1] = arm;
    }
    Distance = distance(hook, arm);
}

void grappin::ability(Vec2 power) {
    if (isGrab) {
        launch(power);
    } else {
        // Held until the hook is home: fired then if the arm reached it, dropped by a timeout.
        launchPending_ = true;
    }
}

void grappin::launch(Vec2 power) {
    timeGrab = kFlightSteps;
    if (control.source && control.PowerAbility) control.source->playOneShot(*control.PowerAbility);
    RigidBody* hook = control.rb.get();
    hook->setLinearDrag(kFlightDrag);
    hook->setAngularDrag(kFlightAngularDrag);
    ropeAtHook();
    resting_.show(false);
    flying_.show(true);
    freezeFlyingHook(false);
    // bringHome leaves the flying hook where it stopped, so each launch has to move it to the
    // muzzle first.
    if (GrabStatic) transform().setPose(flat(*GrabStatic), GrabStatic->transform().rotation());
    hook->addImpulse(power * shoot * kLaunchGain);
    if (filDuGrappin) filDuGrappin->gameObject().setActive(true);
    isGrab = false;
}

// Callers run this before bringHome: a flag left set once isGrab is true would launch the hook on
// the next step.
void grappin::dropPendingLaunch() {
    if (!launchPending_) return;
    launchPending_ = false;
    if (control.rb) control.rb->setVelocity({});
}

void grappin::holdOrHandle() {
    GrabCount -= 1;
    // With no hold running, the home distance below is not tested; otherwise a hook just launched
    // beside the arm would be called home at once.
    if (GrabCount < 1) {
        if (RigidBody* resting = restingBody_.get()) {
            resting->addForce(control.direction * control.maniment * Engine::fixedDeltaTime());
        }
        return;
    }
    // Home first: the reel's pace is the log of the distance, which turns negative below one and
    // infinite at zero (a portal carries the arm and the biting hook to one point).
    if (Distance < kHomeDistance) {
        bringHome();
        return;
    }
    RigidBody* arm = armBody_.get();
    RigidBody* hook = control.rb.get();
    if (!isGrab && arm && hook) {
        // Points from hook to arm, so the arm closes in only while control.speed is negative. The
        // negative kReelInShare then moves the hook the opposite way, toward the arm, at a pace
        // without the log.
        Vec2 along = unitOrZero(arm->position() - hook->position());
        float dt = Engine::fixedDeltaTime();
        arm->movePosition(arm->position() + along * control.speed * portable::log(Distance) * dt);
        if (Distance > kReelInDistance) hook->movePosition(hook->position() + along * control.speed * kReelInShare * dt);
    }
}

void grappin::countDownFlight() {
    if (timeGrab < 1) return;
    timeGrab -= 1;
    // From 60 the value 1 is reached on the 59th count, from 200 on the 199th; the later drop to 0
    // does nothing.
    if (timeGrab != 1) return;
    dropPendingLaunch();
    bringHome();
}

void grappin::contactBegin(const Contact& contact) {
    if (!contact.otherObject) return;
    const GameObject& other = *contact.otherObject;
    if (bites(other)) {
        timeGrab = kBiteSteps;
        // GrabCount falls below zero while idle, so a further contact during a hold renews only
        // the timeout. A new hold at Distance 6.7 rounds to 7 and gets 700 steps, more than the
        // timeout allows; under 0.5 it gets none.
        if (GrabCount < 0) {
            GrabCount = static_cast<int>(std::lround(Distance)) * kBiteStepsPerUnit;
            control.rb->setLinearDrag(kBiteDrag);
            control.rb->setAngularDrag(kBiteAngularDrag);
        }
        ropeAtHook();
    } else if (other.compareTag("Untagged")) {
        dropPendingLaunch();
        bringHome();
    }
}

void grappin::bringHome() {
    resting_.show(true);
    freezeFlyingHook(true);
    flying_.show(false);
    if (filDuGrappin) filDuGrappin->gameObject().setActive(false);
    ropeAtHook();
    GrabCount = 0;
    isGrab = true;
}

grappin::Form grappin::formOf(const GameObject* form) {
    if (!form) return {};
    return {form->getComponent<SpriteRenderer>(), form->getComponent<Collider>()};
}

void grappin::Form::show(bool shown) const {
    if (look) look->setEnabled(shown);
    if (collider) collider->setEnabled(shown);
}

void grappin::ropeAtHook() {
    if (Line* rope = filDuGrappin.get()) {
        Vec2 hook = transform().position().xy();
        rope->points[0] = hook;
        rope->points[1] = hook;
    }
}

void grappin::freezeFlyingHook(bool frozen) {
    RigidBody* hook = control.rb.get();
    if (!hook) return;
    hook->setFreezeX(frozen);
    hook->setFreezeY(frozen);
    hook->setFreezeRotation(frozen);
}

}  // namespace ka
