#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ka {

// The plug-in's classes the controls call static methods of. The banner class is a second entry
// point of its own.
enum class PluginClass { Sdk, Ads, Rewarded, FirebaseTracking, Banner };

// One call into the plug-in: the class, the method's name on it and its arguments as text, in the
// plug-in's order. "act" (the host activity) and "L" (a listener proxy) are passed as their
// placeholders; the client that runs on the device replaces them.
struct PluginCall {
    static constexpr std::string_view kActivity = "act";
    static constexpr std::string_view kListener = "L";

    PluginClass target;
    std::string method;
    std::vector<std::string> args;
};

// What a call answers: text (absent when the plug-in gave none), or a flag.
struct PluginAnswer {
    std::optional<std::string> text;
    bool flag = false;
};

std::string_view pluginClassName(PluginClass target);
// "Ads.loadAds(end_game, act)".
std::string describe(const PluginCall& call);

}  // namespace ka
