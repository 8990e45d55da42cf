#pragma once
#include "platform/services/DesktopServices.h"

namespace ka {

// The services in a browser page: the desktop's (the language comes from the browser, which sets
// LANG), except that a store link opens in a new tab, and only while the player's touch is
// fresh, so that the game can never send anyone to the store on its own.
class BrowserServices : public DesktopServices {
public:
    // The store's page for a store-scheme address (market://details?id=X); https pages unchanged.
    static std::string pageFor(std::string_view address);

protected:
    void openCheckedAddress(std::string_view address) override;
};

}  // namespace ka
