/*
 * Gives plug-in calls a readable text form.
 */
#include "publisher/PluginCall.h"

namespace ka {

std::string_view pluginClassName(PluginClass target) {
    switch (target) {
        case PluginClass::Sdk: return "SDKNewClassName";
        case PluginClass::Ads: return "AdsClassName";
        case PluginClass::Rewarded: return "RewardedActivityClassName";
        case PluginClass::FirebaseTracking: return "FirebaseTrackingClassName";
        case PluginClass::Banner: return "BannerClassName";
    }
    // Reached only by a value outside the enumerators; having no default case lets the compiler
    // warn when a new one is not handled.
    return "";
}

std::string describe(const PluginCall& call) {
    std::string text(pluginClassName(call.target));
    text += '.';
    text += call.method;
    text += '(';
    // The separator goes before each argument but the first: "end_game" and "act" give "(end_game,
    // act)", and no arguments give "()".
    for (size_t i = 0; i < call.args.size(); ++i) {
        if (i) text += ", ";
        text += call.args[i];
    }
    text += ')';
    return text;
}

}  // namespace ka
