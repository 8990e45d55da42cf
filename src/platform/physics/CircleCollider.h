#pragma once
#include "platform/physics/Collider.h"

namespace ka {

// A disc around the offset; a stretched object keeps it round, at its largest stretch.
class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void createShapes(const Affine2& toBody) override;

private:
    float radius_ = 0.5f;
};

}  // namespace ka
