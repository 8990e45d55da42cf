#pragma once
#include "platform/physics/Collider.h"

namespace ka {

// A rectangle of size (width, height) around the offset, in its object's space.
class BoxCollider : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void createShapes(const Affine2& toBody) override;

private:
    Vec2 size_{1, 1};
};

}  // namespace ka
