#pragma once
#include <memory>
#include <optional>
#include <string>
#include "publisher/PluginControl.h"
#include "publisher/PluginListenerSink.h"
#include "publisher/PublisherEvent.h"

namespace ka {

// The plug-in's start, analytics and promoted-games list; its "onFinish" callback (the plug-in is
// ready) is raised as onFinish.
class SDKControl : public PluginControl,
                   public PluginListenerSink,
                   public std::enable_shared_from_this<SDKControl> {
public:
    // The code the plug-in expects before its arguments.
    static constexpr int kPluginCode = 185;

    PublisherEvent<SDKInitListenerEventArgs> onFinish;

    void initSDK(const std::string& flurryId, const std::string& firebaseAppId, const std::string& firebaseKey);
    void startSDK();
    void initializeFacbookAds();
    void initializeFirebaseTracking(const std::string& a, const std::string& b, const std::string& c,
                                    const std::string& d, const std::string& e);
    void LogEventFirebase(const std::string& name, const std::string& value);
    // Absent when the plug-in gave no list.
    std::optional<std::string> getMoreApp();
    std::string getRatingDialog();

    // Opens the store's page of this game, to rate it.
    void RateGame();
    std::string GetPackageName();

    void onPluginCallback(const PluginCallback& callback) override;

private:
    void listen();
};

}  // namespace ka
