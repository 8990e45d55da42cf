#pragma once
#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>
#include "platform/Math.h"
#include "platform/Object.h"

namespace ka {

class GameObject;

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 inverse() const;
};

// Position (z is depth), rotation in degrees about z and scale, local to the parent.
class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Transform* parent() const { return parent_; }
    // keepWorldPose keeps the object where it is on screen; otherwise the local pose is kept.
    void setParent(Transform* parent, bool keepWorldPose = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const { return children_.at(static_cast<size_t>(index)); }
    // A direct child by name, or a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalPosition(Vec2 p) { setLocalPosition(Vec3{p, localPosition_.z}); }
    void setLocalRotation(float degrees);
    void setLocalScale(Vec3 s);
    void setLocalScale(Vec2 s) { setLocalScale(Vec3{s.x, s.y, localScale_.z}); }

    Vec3 position() const;
    // position().z alone, without the plane's transform.
    float depth() const;
    float rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setPosition(Vec2 p) { setPosition(Vec3{p, position().z}); }
    void setRotation(float degrees);
    void setPose(Vec2 p, float degrees);

    // z component of the world rotation as a unit quaternion: sin(rotation / 2).
    float quaternionZ() const;
    float quaternionW() const;

    // Moves by delta in world axes (worldAxes) or in the object's own rotated axes.
    void translate(Vec2 delta, bool worldAxes = false);
    void rotate(float degrees) { setLocalRotation(localRotation_ + degrees); }

    Vec2 right() const;  // the object's own x axis in world space
    Vec2 up() const;     // the object's own y axis in world space
    Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
    Vec2 transformDirection(Vec2 local) const { return ka::rotate(local, rotation()); }
    Affine2 worldMatrix() const;
    Affine2 localMatrix() const;

    // Written by the physics sync: sets the world pose without teleporting this object's body.
    void writePoseFromBody(Vec2 position, float degrees);
    // The parent's world frame as a pose written from a body needs it. Siblings share it, so the
    // physics sync works it out once for bodies under the same parent.
    struct ParentFrame {
        const Transform* parent = nullptr;
        Affine2 worldToParent;
        float rotation = 0;
        float rotationSign = 1;
    };
    ParentFrame parentFrame() const;

    // For what is worked out from world poses and kept: the current tick, and whether neither
    // this object's pose nor any ancestor's has changed since a tick.
    static std::uint64_t poseTick() { return poseClock_.load(std::memory_order_relaxed); }
    bool unchangedSince(std::uint64_t tick) const;
    // writePoseFromBody with this object's parentFrame() worked out already. Inline: the physics
    // sync writes every moving body each step.
    void writePoseFromBody(Vec2 position, float degrees, const ParentFrame& frame) {
        if (parent_) {
            localPosition_ = {frame.worldToParent.apply(position), localPosition_.z};
            localRotation_ = (degrees - frame.rotation) * frame.rotationSign;
        } else {
            localPosition_ = {position, localPosition_.z};
            localRotation_ = degrees;
        }
        changed();
    }

private:
    friend class GameObject;
    friend class Scene;
    void poseWritten(bool scaleChanged);
    float parentRotationSign() const;
    // The local pose or the parent changed: the matrices worked out before no longer hold, for
    // this object or for any below it.
    void changed() {
        changedAt_ = poseClock_.fetch_add(1, std::memory_order_relaxed) + 1;
        localKnown_ = false;
    }
    // The parent frame its children's poses are written in, kept as the world matrix is.
    const ParentFrame& frameForChildren() const;

    // Each change of a local pose or a parent takes the next tick, so that a world matrix kept
    // from an earlier tick can tell whether anything between it and the root has moved since.
    // The matrices are the ones worked out afresh would be, bit for bit: a cache, not a shortcut.
    static inline std::atomic<std::uint64_t> poseClock_{1};

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    std::uint64_t changedAt_ = 0;
    mutable bool localKnown_ = false;
    mutable Affine2 local_;
    mutable std::uint64_t worldAt_ = 0;  // the tick world_ was worked out at; 0 for never
    mutable Affine2 world_;
    mutable std::uint64_t childFrameAt_ = 0;
    mutable ParentFrame childFrame_;
};

}  // namespace ka
