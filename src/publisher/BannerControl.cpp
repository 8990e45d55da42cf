#include "publisher/BannerControl.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/UiImage.h"
#include "state/GameManager.h"

namespace ka {

int BannerControl::_checkBanner = 0;
std::function<void()> BannerControl::showBanner;
std::function<void()> BannerControl::offBanner;

void BannerControl::start() {
    if (scene().name().find("GamePlay") != std::string::npos) {
        if (_checkBanner == 0) {
            _checkBanner = 1;
            if (showBanner) showBanner();
        }
    } else {
        _checkBanner = 0;
        if (offBanner) offBanner();
    }
    GameManager* state = GameManager::instance.get();
    if (!state) return;
    if (UiImage* message = state->_endMessage.get()) message->gameObject().setActive(false);
    if (GameObject* popup = state->_moregame.get()) popup->setActive(false);
    if (GameObject* backdrop = state->_bgBlack.get()) backdrop->setActive(false);
}

}  // namespace ka
