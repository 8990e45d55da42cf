#pragma once
#include "platform/Component.h"

namespace ka {

// Marks a weapon object that the fight start-up destroys when it was not chosen.
class Effacable : public Component {
public:
    ~Effacable() override;
};

}  // namespace ka
