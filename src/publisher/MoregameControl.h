#pragma once
#include "platform/Behaviour.h"

namespace ka {

// The more-games popup's button: the store page of the first promoted game (or of this game when
// nothing is promoted), and no more popups in this run.
class MoregameControl : public Behaviour {
public:
    void ClickLink();
};

}  // namespace ka
