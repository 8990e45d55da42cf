#pragma once
#include "platform/Component.h"

namespace ka {

// Marks an accessory preview of the menu that the start check inspects.
class skin final : public Component {
public:
    ~skin() override;
};

}  // namespace ka
