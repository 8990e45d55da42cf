/*
 * Chains the start-up from start to HandleOnFinish and on to onAdLoaded or onAdError, each later
 * step entered by a plug-in callback from the main loop. wait1_ covers the time until
 * HandleOnFinish, wait2_ the time from there to the ad's answer. Each way out ends in leave(),
 * which loads the next scene once.
 */
#include "publisher/splPageControl.h"

#include <exception>
#include <string>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/ui/UiButton.h"
#include "publisher/ConstantSdk.h"
#include "publisher/InterstitialAdControl.h"
#include "publisher/MoreAppList.h"
#include "publisher/PublisherIds.h"
#include "publisher/SDKControl.h"

namespace ka {

void splPageControl::start() {
    if (GameObject* popup = popupNetwork.get()) popup->setActive(false);
    // Started before the plug-in is touched, so the popup still comes if the block below throws
    // and returns.
    wait1_ = startRoutine(CheckNetWorkError());
    try {
        ConstantSdk::sdkControl = std::make_shared<SDKControl>();
        ConstantSdk::sdkControl->initializeFacbookAds();
    } catch (const std::exception&) {
        // The start-up ends here; the popup follows when the wait is over.
        return;
    }
    try {
        std::string key = engine().settings().getString(PublisherIds::kAnalyticsKeySetting);
        ConstantSdk::sdkControl->initSDK(std::string(PublisherIds::kFlurryId), std::string(PublisherIds::kFirebaseAppId),
                                         key);
        Ref<splPageControl> self = this;
        // Adding the handler after initSDK misses nothing, as the bridge queues callbacks for the
        // main loop. ConstantSdk holds the control, so the handler may outlive this object and
        // tests its Ref first.
        ConstantSdk::sdkControl->onFinish.add([self](const SDKInitListenerEventArgs& args) {
            if (self) self->HandleOnFinish(args);
        });
    } catch (const std::exception& error) {
        Log::error(std::string("Crash : ") + error.what());
        // Unlike the failure above, this one moves on at once, without the popup.
        leave();
    }
}

Routine splPageControl::CheckNetWorkError() {
    co_await WaitSeconds{kWaitSeconds};
    if (GameObject* popup = popupNetwork.get()) popup->setActive(true);
    if (UiButton* button = btnStartGame.get()) {
        Ref<splPageControl> self = this;
        button->onClick = [self] {
            if (self) self->TaskOnClickPopUp();
        };
    }
}

void splPageControl::stopWait(RoutineId& wait) {
    if (wait) stopRoutine(wait);
    // Zero means no wait to stop, so leave() can call this for both waits whatever has run.
    wait = 0;
}

void splPageControl::HandleOnFinish(const SDKInitListenerEventArgs& args) {
    if (left_) return;
    stopWait(wait1_);
    Log::info("Finish init sdk " + std::to_string(args.paramInt) + "  " + args.paramString);
    interAdControl = std::make_shared<InterstitialAdControl>();
    interAdControl->setAdListener();
    Ref<splPageControl> self = this;
    interAdControl->AdLoaded.add([self](const AdListenerEventAgr&) {
        if (self) self->onAdLoaded();
    });
    interAdControl->AdError.add([self](const AdListenerEventAgr&) {
        if (self) self->onAdError();
    });
    interAdControl->loadAds("play_game");
    wait2_ = startRoutine(CheckNetWorkError());
    std::optional<std::string> answer = ConstantSdk::sdkControl->getMoreApp();
    Log::info("dataMoreApp" + answer.value_or(""));
    // An absent answer, or one that does not parse, leaves listMoreApp as it was.
    if (!answer) return;
    if (auto games = MoreAppList::parse(*answer)) ConstantSdk::listMoreApp = std::move(*games);
}

void splPageControl::onAdLoaded() {
    if (left_) return;
    stopWait(wait2_);
    interAdControl->showAds("play_game");
    leave();
}

void splPageControl::onAdError() {
    if (left_) return;
    stopWait(wait2_);
    leave();
}

void splPageControl::TaskOnClickPopUp() { leave(); }

void splPageControl::leave() {
    if (left_) return;
    // Set before the load, so a button press and an ad callback cannot both load the scene.
    left_ = true;
    stopWait(wait1_);
    stopWait(wait2_);
    engine().loadScene(1);
}

}  // namespace ka
