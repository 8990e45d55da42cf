#include "platform/physics/Physics.h"

namespace ka {

struct Physics::World {
    Vec2 gravity{0, -9.81f};
};

Physics::Physics(Engine& engine) : engine_(engine), world_(std::make_unique<World>()) {}
Physics::~Physics() = default;

void Physics::applyMoves() {}
void Physics::step(float) {}
void Physics::syncTransforms() {}
void Physics::applyEffectors() {}
void Physics::dispatchEvents() {}
Vec2 Physics::gravity() const { return world_->gravity; }
void Physics::setGravity(Vec2 g) { world_->gravity = g; }
Collider* Physics::overlapPoint(Vec2, unsigned) const { return nullptr; }

}  // namespace ka
