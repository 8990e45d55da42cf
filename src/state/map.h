#pragma once
#include "platform/Component.h"

namespace ka {

// An arena preview picture of the menu: the arena index it pictures, -1 for the survival arena.
class map final : public Component {
public:
    int MapNum = 0;
    ~map() override;
};

}  // namespace ka
