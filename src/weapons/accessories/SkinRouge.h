#pragma once
#include "weapons/accessories/FaceAccessory.h"

namespace ka {

// A face accessory of the red fighter.
class SkinRouge final : public FaceAccessory {
public:
    ~SkinRouge() override;
};

}  // namespace ka
