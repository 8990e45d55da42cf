#pragma once
#include "platform/physics/Collider.h"

namespace ka {

// A stadium of size (width, height) around the offset: a rectangle with round ends along its
// direction. Box2D has no capsule, so it is built from a box and two discs.
class CapsuleCollider : public Collider {
public:
    enum class Direction { Vertical, Horizontal };

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

protected:
    void createShapes(const Affine2& toBody) override;

private:
    Vec2 size_{0.5f, 1};
    Direction direction_ = Direction::Vertical;
};

}  // namespace ka
