/*
 * Sends pooled creatures out one per timer tick while fewer are active than the score allows.
 * start() fills the pool and wakes every creature once, the first physicsStep() puts them to rest,
 * and from then on spawn() places and activates them. Several lists run parallel to the pool, so
 * an index must mean the same creature in all of them.
 */
#include "arena/CreatureSpawner.h"

#include <algorithm>
#include <cmath>
#include "fighter/PlayerDirection.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "state/barre.h"

namespace ka {

void CreatureSpawner::start() {
    camera_ = scene().find("Main Camera");
    creatures.fill(scene(), creature, pooledAmount, {transform().position(), 0});
    for (size_t i = 0; i < creatures.size(); ++i) {
        GameObject& c = *creatures.at(i);
        // Added even when null, so that the index still matches the pool.
        movers_.emplace_back(c.getComponentInChildren<PlayerDirection>(true));
        RigidBody* body = c.getComponentInChildren<RigidBody>(true);
        chased_.emplace_back(body ? &body->gameObject() : &c);
    }
    outBefore_.assign(creatures.size(), false);
    // Out for no step at all: the creatures start now, with the scene, and not at their first
    // outing in the middle of the game. This outing does not count as a reuse.
    for (size_t i = 0; i < creatures.size(); ++i) {
        startSpeeds_.push_back(movers_[i] ? movers_[i]->speed : 0);
        creatures.at(i)->setActive(true);
    }
    primed_ = false;
    every(firstSeconds, everySeconds, [this] { spawn(); });
}

// primed_ begins true, so a step before start() does nothing; start() clears it for a single pass
// here, which also undoes any speed change from the brief outing.
void CreatureSpawner::physicsStep() {
    if (primed_) return;
    for (size_t i = 0; i < creatures.size(); ++i) {
        creatures.at(i)->setActive(false);
        if (movers_[i]) movers_[i]->speed = startSpeeds_[i];
    }
    primed_ = true;
}

int CreatureSpawner::activeCount() const {
    int active = 0;
    for (size_t i = 0; i < creatures.size(); ++i) active += creatures.at(i)->activeSelf() ? 1 : 0;
    return active;
}

int CreatureSpawner::allowedActive() const {
    int allowed = activeAtStart;
    // With activeAtStart 2, scorePerMore 10 and a record of 25, floor(2.5) adds 2: 4 may be out,
    // if the pool has that many.
    if (scorePerMore > 0 && scoreOf) allowed += static_cast<int>(std::floor(scoreOf->TimeRecord / scorePerMore));
    return std::min(allowed, static_cast<int>(creatures.size()));
}

// A walker needs ground under it: from the ground's height down to below the floor's top.
bool CreatureSpawner::groundBelow(float x) const {
    // With groundHeight 4 the probes run from 4 down to -0.5 in halves; -1 itself is not tested.
    for (float y = groundHeight; y > -kGroundProbeDepth; y -= kGroundProbeStep) {
        if (engine().physics().overlapPoint({x, y}, groundMask)) return true;
    }
    return false;
}

void CreatureSpawner::spawn() {
    if (activeCount() >= allowedActive()) return;
    GameObject* next = creatures.firstInactive();
    if (!next) return;
    Vec2 centre = camera_ ? camera_->transform().position().xy() : transform().position().xy();
    float side = engine().random().range(0, 1) == 0 ? -1.0f : 1.0f;
    float x = centre.x + side * sideDistance;
    if (alongGround && !groundBelow(x)) {
        x = centre.x - side * sideDistance;
        if (!groundBelow(x)) return;
    }
    float y = alongGround ? groundHeight : centre.y + height;
    next->transform().setPosition(Vec2{x, y});
    size_t i = 0;
    while (creatures.at(i) != next) ++i;
    // The first outing keeps the start speed. From 5, with 0.5 per reuse and a cap of 5.8, the
    // next two give 5.5 and 5.8.
    if (PlayerDirection* mover = movers_[i].get(); mover && outBefore_[i] && mover->speed < maxSpeed) {
        mover->speed = std::min(mover->speed + speedPerReuse, maxSpeed);
    }
    outBefore_[i] = true;
    next->setActive(true);
}

GameObject* CreatureSpawner::nearestLive(Vec2 from) const {
    GameObject* nearest = nullptr;
    float best = 0;
    for (size_t i = 0; i < creatures.size(); ++i) {
        PlayerDirection* mover = movers_[i].get();
        GameObject* body = chased_[i].get();
        // A creature whose controller is off is not chased, though activeCount() still counts it
        // while its object is active.
        if (!mover || !body || !mover->isActiveAndEnabled()) continue;
        float distance = (body->transform().position().xy() - from).lengthSquared();
        if (!nearest || distance < best) {
            nearest = body;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace ka
