#pragma once
#include <memory>
#include "platform/Math.h"

namespace ka {

class Engine;
class Collider;

// The physics world: one Box2D world for the Engine's lifetime, stepped by the loop.
class Physics {
public:
    explicit Physics(Engine& engine);
    ~Physics();

    // --- the loop's physics phase, in this order ---
    void applyMoves();
    void step(float dt);
    void syncTransforms();
    void applyEffectors();
    void dispatchEvents();

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // The top-most collider (triggers included) at a world point among these layers, or null.
    Collider* overlapPoint(Vec2 point, unsigned layerMask = 0xFFFFFFFFu) const;

    struct World;
    World& world() { return *world_; }

private:
    Engine& engine_;
    std::unique_ptr<World> world_;
};

}  // namespace ka
