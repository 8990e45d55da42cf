#pragma once
#include "platform/Component.h"

namespace ka {

// Marks a panel of the menu, found by its name ("Player Droite", "Centre Go" ...).
class MenuType final : public Component {
public:
    ~MenuType() override;
};

}  // namespace ka
