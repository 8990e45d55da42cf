#pragma once
#include <functional>
#include <memory>
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class BannerAdControl;
class InterstitialAdControl;
class RewaredAdControl;

// The run's one ad owner: interstitials and the banner, the run counter of the more-games popup,
// and the main-loop delivery of the plug-in's callbacks. Every scene builds one; the first
// survives and later copies remove themselves.
class AdsManager : public Behaviour {
public:
    static inline Ref<AdsManager> Instance;

    std::shared_ptr<InterstitialAdControl> _interAds;
    std::shared_ptr<RewaredAdControl> _reward;
    std::shared_ptr<BannerAdControl> _banner;
    // The run counter was already raised in this run.
    bool _checkCount = false;

    static constexpr int kMaxRunsCounted = 4;

    void awake() override;
    void frame() override;

    void ShowVideo();
    void ShowBanner();
    // A rewarded video through the platform's own video-ad service; the action runs only when the
    // video was watched to the end.
    void ShowRewardVideo(std::function<void()> action);

    // An interstitial after a menu action or a bout, when there is an ad manager.
    static void requestInterstitial();
};

}  // namespace ka
