/*
 * Turns start-up, analytics and promoted-games requests into plug-in calls with positional text
 * arguments, and raises onFinish when the listener is called back. Both initSDK and startSDK
 * register the listener themselves, so callers need no separate step. The package name and store
 * page bypass the plug-in and use the engine's services.
 */
#include "publisher/SDKControl.h"

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "publisher/PublisherBridge.h"
#include "publisher/PublisherIds.h"

namespace ka {

namespace {
const std::string kActivity(PluginCall::kActivity);
const std::string kListener(PluginCall::kListener);
}  // namespace

// This name hides the base's listen, so the call must be qualified. A shared_ptr has to own the
// control, or weak_from_this is empty.
void SDKControl::listen() { PluginControl::listen(PluginListener::Sdk, weak_from_this()); }

void SDKControl::initSDK(const std::string& flurryId, const std::string& firebaseAppId,
                         const std::string& firebaseKey) {
    listen();
    forward(PluginClass::Sdk, "init",
            {std::to_string(kPluginCode), kActivity, flurryId, firebaseAppId, firebaseKey, kListener});
}

void SDKControl::startSDK() {
    listen();
    // The activity precedes the code here, the reverse of init's order.
    forward(PluginClass::Sdk, "start", {kActivity, std::to_string(kPluginCode), kListener});
}

void SDKControl::initializeFacbookAds() { forward(PluginClass::Sdk, "initializeF", {kActivity}); }

void SDKControl::initializeFirebaseTracking(const std::string& a, const std::string& b, const std::string& c,
                                            const std::string& d, const std::string& e) {
    forward(PluginClass::FirebaseTracking, "initializeAppX", {kActivity, a, b, c, d, e});
}

void SDKControl::LogEventFirebase(const std::string& name, const std::string& value) {
    forward(PluginClass::FirebaseTracking, "logEvent", {kActivity, name, value});
}

// Passes on an absent text as absent, where getRatingDialog turns it into an empty string.
std::optional<std::string> SDKControl::getMoreApp() { return forward(PluginClass::Ads, "getMoreApp", {kActivity}).text; }

std::string SDKControl::getRatingDialog() {
    return forward(PluginClass::Ads, "getRatingDialog", {kActivity}).text.value_or("");
}

std::string SDKControl::GetPackageName() {
    Engine* engine = Engine::current();
    // Without an engine the name is empty.
    return engine ? engine->services().applicationId() : std::string();
}

void SDKControl::RateGame() {
    Engine* engine = Engine::current();
    if (engine) engine->services().openAddress(std::string(PublisherIds::kStorePagePrefix) + GetPackageName());
}

void SDKControl::onPluginCallback(const PluginCallback& callback) {
    if (callback.method == "onFinish") onFinish.raise({callback.paramInt, callback.param});
}

}  // namespace ka
