#pragma once
#include <string>

namespace ka {

// The plug-in's three listener kinds; the last listener set for a kind gets its callbacks.
enum class PluginListener { Sdk, Ads, Rewarded };

// One callback of the plug-in: "onFinish" (int, text) for the SDK listener; "onLoaded",
// "onError", "onDismissed" for ads; "onRewarded", "onRewardedVideoAdLoaded",
// "onVideoCloseWithOutRewarded", "onRewardedVideoAdFailedToLoad" for rewarded videos.
struct PluginCallback {
    PluginListener listener;
    std::string method;
    int paramInt = 0;
    std::string param;
    std::string error;
};

}  // namespace ka
