#pragma once
#include "platform/Behaviour.h"

namespace ka {

// Placed in scenes: keeps the fight banner up across fight scenes, removes it elsewhere, and
// clears what the last bout left on the overlay (end message, more-games popup, backdrop).
class BannerControl : public Behaviour {
public:
    // 1 while the banner has been asked for in the current stretch of fight scenes.
    static int _checkBanner;

    void start() override;
};

}  // namespace ka
