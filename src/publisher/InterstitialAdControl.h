#pragma once
#include <memory>
#include <string>
#include "publisher/PluginControl.h"
#include "publisher/PluginListenerSink.h"
#include "publisher/PublisherEvent.h"

namespace ka {

// Full-screen interstitials and the plug-in's other ad calls; with setAdListener, the plug-in's
// "onLoaded", "onError" and "onDismissed" are raised as AdLoaded, AdError and AdDismissed.
class InterstitialAdControl : public PluginControl,
                              public PluginListenerSink,
                              public std::enable_shared_from_this<InterstitialAdControl> {
public:
    PublisherEvent<AdListenerEventAgr> AdLoaded;
    PublisherEvent<AdListenerEventAgr> AdError;
    PublisherEvent<AdListenerEventAgr> AdDismissed;

    void setAdListener();
    void loadAds(const std::string& placement);
    void showAds(const std::string& placement);
    void loadAndShowAds(const std::string& placement);
    void showExitAds();
    void loadExitAds();
    void exitApp();
    bool isExitAdsLoad();
    void showTest(const std::string& text);
    void setDefaultAds(const std::string& parameters);
    void setDefaultAdsAllParam(const std::string& parameters, const std::string& more);
    void loadTimeAds();
    void showTimeAds();
    void LoadAndShowTimeAds();

    void onPluginCallback(const PluginCallback& callback) override;
};

}  // namespace ka
