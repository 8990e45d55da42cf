/*
 * Turns ad requests into calls by name on the plug-in's ads class, with the arguments as text in a
 * fixed order. Once setAdListener has registered this object, the plug-in's answers come back
 * through onPluginCallback and are raised as events.
 */
#include "publisher/InterstitialAdControl.h"

#include "publisher/PublisherBridge.h"

namespace ka {

namespace {
const std::string kActivity(PluginCall::kActivity);
}  // namespace

// The object must be owned by a shared_ptr, otherwise weak_from_this gives an empty pointer and
// there is nothing to call back. The weak pointer also means that listening does not keep the
// control alive.
void InterstitialAdControl::setAdListener() {
    listen(PluginListener::Ads, weak_from_this());
    forward(PluginClass::Ads, "setAdListener", {std::string(PluginCall::kListener)});
}

void InterstitialAdControl::loadAds(const std::string& placement) {
    forward(PluginClass::Ads, "loadAds", {placement, kActivity});
}
void InterstitialAdControl::showAds(const std::string& placement) {
    forward(PluginClass::Ads, "showAds", {placement, kActivity});
}
void InterstitialAdControl::loadAndShowAds(const std::string& placement) {
    forward(PluginClass::Ads, "loadAndShowAds", {placement, kActivity});
}
void InterstitialAdControl::showExitAds() { forward(PluginClass::Ads, "showExitAds", {kActivity}); }
void InterstitialAdControl::loadExitAds() { forward(PluginClass::Ads, "loadExitAds", {kActivity}); }
void InterstitialAdControl::exitApp() { forward(PluginClass::Ads, "onBackPress", {kActivity}); }
// The one request here whose answer is used; the others discard what forward returns.
bool InterstitialAdControl::isExitAdsLoad() { return forward(PluginClass::Ads, "isExitAdLoaded", {}).flag; }
void InterstitialAdControl::showTest(const std::string& text) {
    forward(PluginClass::Ads, "showTest", {kActivity, text});
}
void InterstitialAdControl::setDefaultAds(const std::string& parameters) {
    forward(PluginClass::Ads, "setDefaultAds", {kActivity, parameters});
}
// Shares its method name with setDefaultAds; the third argument is what tells the calls apart.
void InterstitialAdControl::setDefaultAdsAllParam(const std::string& parameters, const std::string& more) {
    forward(PluginClass::Ads, "setDefaultAds", {kActivity, parameters, more});
}
// Also told apart by its arguments: loadAds with the activity alone, without a placement.
void InterstitialAdControl::loadTimeAds() { forward(PluginClass::Ads, "loadAds", {kActivity}); }
void InterstitialAdControl::showTimeAds() { forward(PluginClass::Ads, "showAds", {kActivity}); }
void InterstitialAdControl::LoadAndShowTimeAds() { forward(PluginClass::Ads, "showAds", {kActivity}); }

// Other method names raise nothing, and adsType is empty in each event.
void InterstitialAdControl::onPluginCallback(const PluginCallback& callback) {
    AdListenerEventAgr args{.adsType = "", .param = callback.param, .error = callback.error};
    if (callback.method == "onLoaded") AdLoaded.raise(args);
    else if (callback.method == "onError") AdError.raise(args);
    else if (callback.method == "onDismissed") AdDismissed.raise(args);
}

}  // namespace ka
