#pragma once
#include "state/WeaponPreview.h"

namespace ka {

// A weapon preview of the blue fighter.
class ArmeBleu final : public WeaponPreview {
public:
    ~ArmeBleu() override;
};

}  // namespace ka
