#pragma once
#include <memory>
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "publisher/PublisherEvent.h"

namespace ka {

class GameObject;
class InterstitialAdControl;
class UiButton;

// The first scene: starts the plug-in, waits for it, shows the start-up interstitial, reads the
// promoted games, then goes on to build position 1. A plug-in that stays silent for 7 seconds
// gets the network popup, whose button goes on.
class splPageControl : public Behaviour {
public:
    static constexpr double kWaitSeconds = 7;

    std::shared_ptr<InterstitialAdControl> interAdControl;
    Ref<GameObject> popupNetwork;
    Ref<UiButton> btnStartGame;

    void start() override;

    void HandleOnFinish(const SDKInitListenerEventArgs& args);
    void onAdLoaded();
    void onAdError();
    void TaskOnClickPopUp();

private:
    Routine CheckNetWorkError();
    void stopWait(RoutineId& wait);
    void leave();

    RoutineId wait1_ = 0;
    RoutineId wait2_ = 0;
    // Once the splash is being left, late callbacks do nothing.
    bool left_ = false;
};

}  // namespace ka
