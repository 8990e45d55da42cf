#pragma once
#include <box2d/box2d.h>

namespace ka {

class Physics;

// Box2D's callbacks: the layer filter, the contact recorder and the destruction listener.
// Contacts are only recorded here; they are dispatched after the step, when the world is unlocked.
class WorldCallbacks final : public b2ContactFilter, public b2ContactListener, public b2DestructionListener {
public:
    explicit WorldCallbacks(Physics& physics) : physics_(physics) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // Side faces may grip less than top faces: the friction follows the contact's normal.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    Physics& physics_;
};

}  // namespace ka
