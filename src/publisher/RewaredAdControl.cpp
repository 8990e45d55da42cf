/*
 * Sends rewarded-video requests to the plug-in and turns the callbacks that come back into events.
 * Callbacks arrive through PublisherBridge::frame, not inside the request that caused them. An
 * event is not kept for later handlers, so add them before the main loop delivers it.
 */
#include "publisher/RewaredAdControl.h"

#include "publisher/ConstantSdk.h"
#include "publisher/PublisherBridge.h"

namespace ka {

namespace {
const std::string kActivity(PluginCall::kActivity);
}  // namespace

void RewaredAdControl::setRewardedVideoListener() {
    // The bridge holds this weakly: unless a shared_ptr owns the control, and still does at
    // delivery, its callbacks are dropped.
    listen(PluginListener::Rewarded, weak_from_this());
    forward(PluginClass::Rewarded, "setRewardedVideoListener", {std::string(PluginCall::kListener)});
}

void RewaredAdControl::loadRewarded(const std::string& unitId) {
    forward(PluginClass::Rewarded, "loadRewarded", {kActivity, unitId});
}
void RewaredAdControl::showRewarded() { forward(PluginClass::Rewarded, "showRewarded", {kActivity}); }
void RewaredAdControl::loadAndShowRewarded() {
    forward(PluginClass::Rewarded, "loadAndShowRewarded", {kActivity, ConstantSdk::IDRewarded});
}
std::string RewaredAdControl::getRewardedAdsInfo() {
    return forward(PluginClass::Rewarded, "getRewardedAdsInfo", {kActivity}).text.value_or("");
}

void RewaredAdControl::onPluginCallback(const PluginCallback& callback) {
    AdListenerEventAgr args{.adsType = "", .param = callback.param, .error = callback.error};
    // The events carry only param and error; a method name outside these four is ignored.
    if (callback.method == "onRewarded") AdRewardedFinish.raise(args);
    else if (callback.method == "onRewardedVideoAdLoaded") AdRewardedVideoAdLoaded.raise(args);
    else if (callback.method == "onVideoCloseWithOutRewarded") AdRewardedVideoCloseWithoutRewarded.raise(args);
    else if (callback.method == "onRewardedVideoAdFailedToLoad") AdRewardedVideoAdFailedToLoad.raise(args);
}

}  // namespace ka
