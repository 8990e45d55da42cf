/*
 * Keeps a single ad manager alive across scene loads, passes ad requests on to the controls or the
 * house panels, and drives the publisher bridge once a frame.
 */
#include "publisher/AdsManager.h"

#include "platform/Engine.h"
#include "platform/Settings.h"
#include "platform/SoleInstance.h"
#include "publisher/BannerAdControl.h"
#include "publisher/HousePanels.h"
#include "publisher/InterstitialAdControl.h"
#include "publisher/PublisherBridge.h"
#include "state/GameManager.h"

namespace ka {

void AdsManager::awake() {
    // A later copy stops here, before it can raise the run counter or make controls of its own.
    if (!claimSoleInstance(Instance, *this)) return;
    gameObject().markSurvivesLoads();
    Settings& settings = engine().settings();
    int runs = settings.getInt("CountMoregame", 0);
    // The stored count stops at kMaxRunsCounted: 3 becomes 4, and 4 is left alone.
    if (runs <= kMaxRunsCounted - 1 && !_checkCount) {
        _checkCount = true;
        settings.setInt("CountMoregame", runs + 1);
    }
    // No listener on the interstitials: their requests report nothing back here.
    _interAds = std::make_shared<InterstitialAdControl>();
    _banner = std::make_shared<BannerAdControl>();
}

void AdsManager::frame() { PublisherBridge::instance().frame(engine(), engine().deltaTime()); }

void AdsManager::ShowVideo() {
    if (_interAds) _interAds->loadAndShowAds("end_game");
}

void AdsManager::ShowBanner() {
    if (_banner) _banner->showBanner(1);
}

// Without panels the request is dropped and the action does not run, nor does it after a skipped
// video.
void AdsManager::ShowRewardVideo(std::function<void()> action) {
    HousePanels* videos = HousePanels::instance.get();
    if (!videos) return;
    videos->showRewardedVideo([action = std::move(action)](bool watched) {
        if (watched && action) action();
    });
}

void AdsManager::requestInterstitial() {
    if (GameManager::uninterruptible()) return;
    if (AdsManager* ads = Instance.get()) ads->ShowVideo();
}

}  // namespace ka
