#pragma once
#include "state/WeaponPreview.h"

namespace ka {

// A weapon preview of the red fighter.
class ArmeRouge final : public WeaponPreview {
public:
    ~ArmeRouge() override;
};

}  // namespace ka
