#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

// A scene's rewarded-video placement, and what a video watched to the end grants: in the menu the
// accessory the player asked to unlock, in a fight the revival of the survival fighters.
class RewardedScript : public Behaviour {
public:
    static inline Ref<RewardedScript> instance;

    void awake() override;
    void start() override;

    void ShowRewarded();
    void LoadRewarded();
    void LoadAndShowRewarded();

    void HandleVideoFinish();
    void HandleVideoAdLoaded();
    void HandleVideoFailToLoad();
    void HandleVideoAdsCloseBeforeRewarded();

    // The rewarded video of the scene, when it has a placement.
    static void requestVideo();
};

}  // namespace ka
