#pragma once
#include <cmath>
#include <initializer_list>
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class b2Body;
class b2Joint;
class b2World;

namespace ka {

class RigidBody;

// Base of the joints. A joint sits on object A (which has the RigidBody) and holds it to
// connectedBody, or to the fixed world when that is null. The Box2D joint is made once the
// component is enabled and both bodies exist.
class Joint : public Component {
public:
    Ref<RigidBody> connectedBody;
    // Where the joint holds, in A's own space.
    Vec2 anchor;
    // Where it holds on the connected body, in its own space (world space with no connected body).
    Vec2 connectedAnchor;
    // Places connectedAnchor on the same world point as anchor when the joint is first made.
    bool autoConfigureConnectedAnchor = true;

    // Moves where the joint holds on its own body (the joint is made again there, keeping its
    // first reference angle).
    void setAnchor(Vec2 at);

    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    // The Box2D joint exists.
    bool connected() const { return joint_ != nullptr; }
    // Where it holds now, in world space, on its own body and on the connected one: apart only
    // while the joint is strained (zero when not connected).
    Vec2 worldAnchor() const;
    Vec2 connectedWorldAnchor() const;
    // worldAnchor() - connectedWorldAnchor(), worked out as Box2D does but without its virtual calls.
    Vec2 anchorGap() const;

    void onEnable() override { tryCreate(); }
    void onDisable() override { destroyJoint(); }
    void onDestroy() override { destroyJoint(); }

    // --- for the physics layer ---
    // Makes the Box2D joint if both bodies exist; true when it is there.
    bool tryCreate();
    // Box2D destroyed the joint along with one of its bodies.
    void jointLost() { joint_ = nullptr; }

protected:
    // Makes the joint between the two bodies, with anchors already in their local frames.
    virtual b2Joint* createJoint(b2World& world, b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) = 0;
    b2Joint* box2dJoint() const { return joint_; }
    // Joint setters do not wake the bodies by themselves.
    void wakeBodies();
    // Remakes the joint after a change Box2D cannot apply in place.
    void recreate();
    // False, with a warning the first time, for values Box2D cannot take (infinite or NaN, or
    // not `valid`).
    // Inline: the legs set their limits every step.
    bool acceptable(std::initializer_list<float> values, const char* what, bool valid = true) {
        for (float v : values) {
            if (!std::isfinite(v)) return refuse(false, what);
        }
        return valid || refuse(true, what);
    }

private:
    // Warns the first time; false.
    bool refuse(bool finite, const char* what);
    void destroyJoint();

    bool enableCollision_ = false;
    bool warnedRefused_ = false;
    b2Joint* joint_ = nullptr;
    // The anchors the Box2D joint was made with, in its two bodies' own frames.
    Vec2 madeAnchor_, madeConnectedAnchor_;
};

}  // namespace ka
