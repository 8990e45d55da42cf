#pragma once
#include <vector>
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace ka {

class RigidBody;

// Base of the shapes that collide. A collider rides on the RigidBody of its object or of its
// nearest ancestor, placed in that body's frame, or stands on its own static body when there is
// none. A disabled collider has no fixtures: no contacts, no triggers, no queries.
class Collider : public Component {
public:
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    float friction() const { return friction_; }
    void setFriction(float friction);
    // Friction on the faces touched from the side (a contact more horizontal than 45 degrees),
    // so that a wall or a block's side need not grip what is pushed against it. By default the
    // same as the friction.
    float sideFriction() const { return hasSideFriction_ ? sideFriction_ : friction_; }
    bool hasSideFriction() const { return hasSideFriction_; }
    void setSideFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    // How much of its body's mass this collider carries beside the body's other colliders (1 by
    // default): a light shape moves the body's centre of mass and inertia less.
    float density() const { return density_; }
    void setDensity(float density);

    // The body this collider rides on; null when it stands on its own static body.
    RigidBody* attachedBody() const;
    // Whether a world point lies inside this collider (never while it is disabled).
    bool overlapPoint(Vec2 worldPoint) const;
    // Remakes the fixtures from the current shape, placement and flags.
    void rebuild();

    void onEnable() override { rebuild(); }
    void onDisable() override { release(); }
    void onDestroy() override { release(); }
    void onTransformWritten(bool scaleChanged) override;
    void onLayerChanged() override;

    // Box2D destroyed this fixture along with its body.
    void fixtureLost(b2Fixture* fixture);

protected:
    Collider();
    // Adds this collider's shapes; toBody maps its object's local space into the body's frame.
    virtual void createShapes(const Affine2& toBody) = 0;
    void addShape(const b2Shape& shape);

private:
    void destroyFixtures();
    void release();
    Affine2 placementOn(const Transform& bodyTransform) const;

    Vec2 offset_;
    bool trigger_ = false;
    float friction_ = 0.4f;
    float sideFriction_ = 0;
    bool hasSideFriction_ = false;
    float bounciness_ = 0;
    float density_ = 1;

    Ref<RigidBody> attached_;
    b2Body* host_ = nullptr;     // the b2Body the fixtures are on
    b2Body* ownBody_ = nullptr;  // this collider's static body, when it has no RigidBody
    std::vector<b2Fixture*> fixtures_;
    Affine2 placement_;
};

}  // namespace ka
