#pragma once
#include "platform/Component.h"

namespace ka {

// A weapon preview sprite of the menu: the catalogue index it pictures. ArmeBleu and ArmeRouge
// tell the two sides apart.
class WeaponPreview : public Component {
public:
    int num = 0;
};

}  // namespace ka
