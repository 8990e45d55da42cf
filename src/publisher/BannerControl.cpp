/*
 * Switches the banner as a scene starts, by whether the scene's name contains "GamePlay".
 */
#include "publisher/BannerControl.h"

#include <string>
#include "platform/Scene.h"
#include "publisher/BannerAdControl.h"
#include "publisher/PublisherIds.h"
#include "state/GameManager.h"

namespace ka {

int BannerControl::_checkBanner = 0;

void BannerControl::start() {
    if (scene().name().find("GamePlay") != std::string::npos) {
        if (_checkBanner == 0) {
            _checkBanner = 1;
            BannerAdControl::showBannerUnit(std::string(PublisherIds::kBannerUnitId), 0);
        }
    } else {
        // The flag is static and outlives scenes; clearing it here lets the next fight scene ask
        // for the banner again.
        _checkBanner = 0;
        BannerAdControl::offBanner();
    }
    if (GameManager* state = GameManager::instance.get()) state->HideBoutOverlay();
}

}  // namespace ka
