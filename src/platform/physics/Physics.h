#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "platform/Math.h"
#include "platform/physics/LayerMatrix.h"

namespace ka {

class Engine;
class Collider;

// The physics world: one Box2D world for the Engine's lifetime, stepped by the loop.
class Physics {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit Physics(Engine& engine);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // --- the loop's physics phase, in this order ---
    void applyMoves();
    void step(float dt);
    void syncTransforms();
    void applyEffectors();
    void dispatchEvents();

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    const LayerMatrix& layers() const { return layers_; }
    // Replaces the collision matrix and refilters every collider at once.
    void setLayers(const LayerMatrix& layers);

    // The top-most collider (triggers included) at a world point among these layers, or null.
    Collider* overlapPoint(Vec2 point, unsigned layerMask = 0xFFFFFFFFu) const;

    struct RayHit {
        Collider* collider = nullptr;
        Vec2 point;
        // Along the ray: 0 at its start, 1 at its end.
        float fraction = 1;
    };
    // The first solid collider (triggers pass) of these layers on the segment from -> to, or
    // no collider.
    RayHit raycast(Vec2 from, Vec2 to, unsigned layerMask = 0xFFFFFFFFu) const;

    // Box2D state, visible to the physics components only (defined in PhysicsWorld.h).
    struct World;
    World& world() { return *world_; }
    // Bodies in the world, switched off ones included.
    size_t bodyCount() const;

    // A hash of every body's position, angle, velocity and angular velocity, their exact bits, in
    // the world's own body order (switched off bodies included). Two runs hash alike only when
    // every body is bit for bit where the other's is: builds and peers compare it to find the
    // first step where they part.
    std::uint64_t worldHash() const;
    // The hash as 16 lower-case hexadecimal digits (what the run report and --hash-every print).
    static std::string hashText(std::uint64_t hash);

private:
    LayerMatrix layers_;
    std::unique_ptr<World> world_;
};

}  // namespace ka
