/*
 * Fills a pool at start, then on a timer places a resting creature relative to the camera, or to
 * the spawner itself when no camera was found.
 */
#include "arena/CreatureSpawner.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ka {

void CreatureSpawner::start() {
    camera_ = scene().find("Main Camera");
    creatures.fill(scene(), creature, pooledAmount, {transform().position(), 0});
    every(firstSeconds, everySeconds, [this] { spawn(); });
}

void CreatureSpawner::spawn() {
    GameObject* next = creatures.firstInactive();
    // With every creature in play the spawn is skipped before a side is drawn.
    if (!next) return;
    Vec2 centre = camera_ ? camera_->transform().position().xy() : transform().position().xy();
    float side = engine().random().range(0, 1) == 0 ? -1.0f : 1.0f;
    next->transform().setPosition(centre + Vec2{side * sideDistance, height});
    next->setActive(true);
}

}  // namespace ka
