#pragma once
#include "platform/Component.h"

namespace ka {

// Marks a piece of the menu that shows when a second player joins survival.
class skip final : public Component {
public:
    ~skip() override;
};

}  // namespace ka
