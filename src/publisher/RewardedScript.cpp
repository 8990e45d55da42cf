/*
 * Connects a scene to rewarded videos. start() creates the control, shares it through
 * ConstantSdk::rewardAds, subscribes to its four events and requests the first video;
 * ShowRewarded() then plays one and requests the next. The reward is not given by the show call
 * but by HandleVideoFinish(), once the control raises AdRewardedFinish.
 */
#include "publisher/RewardedScript.h"

#include <string>
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SoleInstance.h"
#include "publisher/ConstantSdk.h"
#include "publisher/PublisherIds.h"
#include "publisher/RewaredAdControl.h"
#include "state/GameManager.h"
#include "state/MenuClick.h"
#include "state/barre.h"

namespace ka {

void RewardedScript::awake() {
    if (!claimSoleInstance(instance, *this)) return;
}

void RewardedScript::start() {
    Log::info("Khoi tao va set event rewared");
    auto control = std::make_shared<RewaredAdControl>();
    // This shared pointer keeps the control alive after start() returns; the bridge holds only a
    // weak one. Assigning it replaces the control of an earlier placement.
    ConstantSdk::rewardAds = control;
    control->setRewardedVideoListener();
    // The control is owned outside this component and may outlive it, so the handlers capture a
    // Ref and test it on each event instead of capturing this.
    Ref<RewardedScript> self = this;
    control->AdRewardedVideoAdFailedToLoad.add([self](const AdListenerEventAgr&) {
        if (self) self->HandleVideoFailToLoad();
    });
    control->AdRewardedFinish.add([self](const AdListenerEventAgr&) {
        if (self) self->HandleVideoFinish();
    });
    control->AdRewardedVideoAdLoaded.add([self](const AdListenerEventAgr&) {
        if (self) self->HandleVideoAdLoaded();
    });
    control->AdRewardedVideoCloseWithoutRewarded.add([self](const AdListenerEventAgr&) {
        if (self) self->HandleVideoAdsCloseBeforeRewarded();
    });
    // Comes last, so that the handlers are in place before the first video is requested.
    LoadRewarded();
}

void RewardedScript::LoadRewarded() {
    Log::info("RewardAds Fucionload");
    if (ConstantSdk::rewardAds) ConstantSdk::rewardAds->loadRewarded(std::string(PublisherIds::kRewardedUnitId));
}

void RewardedScript::ShowRewarded() {
    Log::info("RewardAds FuncionShow");
    if (ConstantSdk::rewardAds) ConstantSdk::rewardAds->showRewarded();
    // The next video is prepared while this one plays.
    LoadRewarded();
}

void RewardedScript::LoadAndShowRewarded() {
    // Passes no unit id: the control takes ConstantSdk::IDRewarded here, whereas LoadRewarded()
    // passes PublisherIds::kRewardedUnitId.
    if (ConstantSdk::rewardAds) ConstantSdk::rewardAds->loadAndShowRewarded();
}

void RewardedScript::HandleVideoFailToLoad() { Log::info("RewardAds Load Fail"); }
void RewardedScript::HandleVideoAdLoaded() { Log::info("RewardAds Loaded"); }
void RewardedScript::HandleVideoAdsCloseBeforeRewarded() { Log::info("RewardAds Close beforce finish"); }

void RewardedScript::HandleVideoFinish() {
    // The scene's name decides the reward: any name containing "Menu", with that capital, counts
    // as the menu. The return keeps the fight's reward from being applied there, even when no
    // MenuClick exists.
    if (scene().name().find("Menu") != std::string::npos) {
        if (MenuClick* menu = MenuClick::instance.get()) menu->FinishUnlockSkin();
        return;
    }
    // Each bar found gets the flag, and the overlay is hidden afterwards if a GameManager exists.
    for (barre* bar : scene().findAll<barre>(true)) bar->RewardDisplay = true;
    if (GameManager* state = GameManager::instance.get()) state->HideBoutOverlay();
}

void RewardedScript::requestVideo() {
    // Without a placement the request is dropped, and no event follows.
    if (RewardedScript* placement = instance.get()) placement->ShowRewarded();
}

}  // namespace ka
