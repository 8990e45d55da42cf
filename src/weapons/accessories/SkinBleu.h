#pragma once
#include "weapons/accessories/FaceAccessory.h"

namespace ka {

// A face accessory of the blue fighter.
class SkinBleu final : public FaceAccessory {
public:
    ~SkinBleu() override;
};

}  // namespace ka
