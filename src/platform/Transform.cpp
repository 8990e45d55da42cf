/*
 * Keeps a tree of 2D poses and converts between local and world space. The local position,
 * rotation and scale are stored; world values come from walking the parents, with the world matrix
 * and the frame for children kept under a tick of the shared pose clock. A setter writes the local
 * pose, calls changed() to outdate those kept results here and below, then poseWritten() to tell
 * the owning object. World setters first convert their argument through the parent, so the parent
 * must be in place before a child's world pose is set.
 */
#include "platform/Transform.h"

#include <algorithm>
#include "platform/GameObject.h"

namespace ka {

// The right operand acts first: (A * B).apply(p) is A.apply(B.apply(p)), so a parent's matrix goes
// on the left.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
    float det = determinant();
    // A collapsed matrix, such as one with a zero scale, has no inverse; the identity comes back
    // and points pass through unchanged.
    if (std::abs(det) < 1e-12f) return {};
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The shift is sent through the inverted linear part: scale 2 with tx 6 gives r.a = 0.5 and
    // r.tx = -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    // A parent at or below this object would close a loop, and the walks up to the root would
    // never end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    // Read before relinking, because these calls go through parent_.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    GameObject::structureChanged();
    changed();
    if (keepWorldPose) {
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float v, float by) { return std::abs(by) > 1e-9f ? v / by : v; };
        // World scale 2 under a parent of scale 4 becomes 0.5; a parent scale near zero leaves the
        // value undivided. The changed() inside setPosition() below also covers this direct write.
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        setPosition(worldPos);
        setRotation(worldRot);
    } else {
        poseWritten(true);
    }
    owner_->hierarchyChanged();
}

// Goes down one level per name: "arm/hand" finds arm, then hand among arm's children. The first
// child of that name wins, an empty path gives this object, and a missing name gives null.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->owner_->name == name) { next = c; break; }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

// A result stamped 5 is outdated by a change that took tick 6, here or in an ancestor; changes in
// siblings and children do not count.
bool Transform::unchangedSince(std::uint64_t tick) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t->changedAt_ > tick) return false;
    }
    return true;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    changed();
    poseWritten(false);
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    changed();
    poseWritten(false);
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    changed();
    poseWritten(true);
}

Affine2 Transform::localMatrix() const {
    if (localKnown_) return local_;
    portable::SinCos turn = portable::sinCos(localRotation_ * kDegToRad);
    float c = turn.cos, s = turn.sin;
    local_ = {c * localScale_.x, s * localScale_.x, -s * localScale_.y, c * localScale_.y, localPosition_.x,
              localPosition_.y};
    localKnown_ = true;
    return local_;
}

Affine2 Transform::worldMatrix() const {
    if (worldAt_ != 0 && unchangedSince(worldAt_)) return world_;
    // Multiplied from this object up to the root, always in this order, so that a kept matrix
    // and a fresh one agree to the bit.
    Affine2 m = localMatrix();
    for (const Transform* t = parent_; t; t = t->parent_) m = t->localMatrix() * m;
    world_ = m;
    // Stamped with the shared clock rather than changedAt_, since the matrix also depends on
    // ancestors that may have changed later than this object.
    worldAt_ = poseClock_.load(std::memory_order_relaxed);
    return m;
}

// The local position is a point in the parent's space, so this object's own rotation and scale
// play no part.
Vec3 Transform::position() const {
    Vec2 p = parent_ ? parent_->worldMatrix().apply(localPosition_.xy()) : localPosition_.xy();
    return {p, depth()};
}

// Depths add up unscaled, which is why setPosition() can get the local z by a plain subtraction.
float Transform::depth() const {
    float z = localPosition_.z;
    for (const Transform* t = parent_; t; t = t->parent_) z += t->localPosition_.z;
    return z;
}

// A mirrored parent turns its children the other way.
float Transform::parentRotationSign() const {
    float sign = 1;
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t->localScale_.x * t->localScale_.y < 0) sign = -sign;
    }
    return sign;
}

float Transform::rotation() const {
    if (!parent_) return localRotation_;
    const ParentFrame& frame = parent_->frameForChildren();
    // With the parent at 30 degrees and mirrored, a local 10 gives 30 - 10 = 20; setRotation(20)
    // undoes it as (20 - 30) * -1 = 10.
    return frame.rotation + frame.rotationSign * localRotation_;
}

// A product per axis that leaves rotation out, so it is inexact below a turned parent with uneven
// scale.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) {
        s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
    }
    return s;
}

void Transform::setPosition(Vec3 p) {
    if (parent_) {
        Vec2 local = parent_->worldMatrix().inverse().apply(p.xy());
        localPosition_ = {local, p.z - parent_->position().z};
    } else {
        localPosition_ = p;
    }
    changed();
    poseWritten(false);
}

void Transform::setRotation(float degrees) {
    float parentRot = parent_ ? parent_->rotation() : 0.0f;
    localRotation_ = (degrees - parentRot) * parentRotationSign();
    changed();
    poseWritten(false);
}

void Transform::setPose(Vec2 p, float degrees) {
    setRotation(degrees);
    setPosition(p);
}

// Rotation is not wrapped: 360 degrees gives w = -1 where 0 gives 1, both the same orientation.
float Transform::quaternionZ() const { return portable::sin(rotation() * kDegToRad * 0.5f); }
float Transform::quaternionW() const { return portable::cos(rotation() * kDegToRad * 0.5f); }

void Transform::translate(Vec2 delta, bool worldAxes) {
    Vec3 p = position();
    // An own-axes delta is turned but not scaled, so its length counts in world units. The ka:: is
    // needed because the member rotate() hides the free function.
    Vec2 d = worldAxes ? delta : ka::rotate(delta, rotation());
    setPosition(Vec3{p.x + d.x, p.y + d.y, p.z});
}

Vec2 Transform::right() const { return ka::rotate({1, 0}, rotation()); }
Vec2 Transform::up() const { return ka::rotate({0, 1}, rotation()); }

void Transform::writePoseFromBody(Vec2 position, float degrees) { writePoseFromBody(position, degrees, parentFrame()); }

Transform::ParentFrame Transform::parentFrame() const {
    if (!parent_) return {};
    return parent_->frameForChildren();
}

// The kept frame is rebuilt in place, so this reference follows later changes. parentFrame() hands
// out a copy, which has to be taken again once the parent or one of its ancestors moves.
const Transform::ParentFrame& Transform::frameForChildren() const {
    if (childFrameAt_ != 0 && unchangedSince(childFrameAt_)) return childFrame_;
    childFrame_.parent = this;
    childFrame_.worldToParent = worldMatrix().inverse();
    childFrame_.rotation = rotation();
    // A child's sign: this object's mirroring and its ancestors'.
    float sign = 1;
    // Starts at this object, while parentRotationSign() starts at the parent: for a child both
    // must give the same sign, or rotation() and setRotation() would disagree.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t->localScale_.x * t->localScale_.y < 0) sign = -sign;
    }
    childFrame_.rotationSign = sign;
    childFrameAt_ = poseClock_.load(std::memory_order_relaxed);
    return childFrame_;
}


void Transform::poseWritten(bool scaleChanged) { owner_->poseWritten(scaleChanged); }

}  // namespace ka
