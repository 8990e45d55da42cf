#pragma once
#include "platform/Behaviour.h"

namespace ka {

// The first scene's only job: go to the menu.
class Splash : public Behaviour {
public:
    void start() override;
};

}  // namespace ka
