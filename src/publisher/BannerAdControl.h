#pragma once
#include <string>
#include "publisher/PluginControl.h"

namespace ka {

// The plug-in's banner calls on its ads class, and the separate banner class that the fight
// scenes use.
class BannerAdControl : public PluginControl {
public:
    void showBanner(int position);
    void hideBanner();

    // The banner class's own entry points: show a unit at a position; remove it.
    static void showBannerUnit(const std::string& unitId, int position);
    static void offBanner();
};

}  // namespace ka
