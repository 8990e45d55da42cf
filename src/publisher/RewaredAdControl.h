#pragma once
#include <memory>
#include <string>
#include "publisher/PluginControl.h"
#include "publisher/PluginListenerSink.h"
#include "publisher/PublisherEvent.h"

namespace ka {

// Rewarded videos; with setRewardedVideoListener the plug-in's four callbacks are raised as the
// four events: watched to the end (the reward is due), loaded, closed early, failed to load.
class RewaredAdControl : public PluginControl,
                         public PluginListenerSink,
                         public std::enable_shared_from_this<RewaredAdControl> {
public:
    PublisherEvent<AdListenerEventAgr> AdRewardedFinish;
    PublisherEvent<AdListenerEventAgr> AdRewardedVideoAdLoaded;
    PublisherEvent<AdListenerEventAgr> AdRewardedVideoCloseWithoutRewarded;
    PublisherEvent<AdListenerEventAgr> AdRewardedVideoAdFailedToLoad;

    void setRewardedVideoListener();
    void loadRewarded(const std::string& unitId);
    void showRewarded();
    void loadAndShowRewarded();
    std::string getRewardedAdsInfo();

    void onPluginCallback(const PluginCallback& callback) override;
};

}  // namespace ka
