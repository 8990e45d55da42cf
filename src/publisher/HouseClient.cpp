/*
 * Answers plug-in calls locally. call sorts them by class and method, records loads, opens panels
 * and posts the matching listener events to the bridge; the panels' close callbacks post the
 * closing events later. A show uses up an earlier load, so loads must come first, and the combined
 * load-and-show methods keep that order themselves.
 */
#include "publisher/HouseClient.h"

#include <nlohmann/json.hpp>
#include "platform/Assets.h"
#include "platform/Log.h"
#include "publisher/HousePanels.h"
#include "publisher/MoreAppList.h"
#include "publisher/PublisherBridge.h"

namespace ka {
namespace {

// Returns a reference to a static string when the argument is missing, so the result stays valid
// and short calls need no check.
const std::string& argument(const PluginCall& call, size_t index) {
    static const std::string kNone;
    return index < call.args.size() ? call.args[index] : kNone;
}

}  // namespace

std::optional<std::string> HouseClient::promotedGames() {
    std::string problem;
    std::optional<std::string> text = Assets::readFile(Assets::path(kPromotedList), kMaxListBytes, problem);
    if (!text) {
        Log::warning(std::string("Promoted games list ") + kPromotedList + " not read: " + problem);
        return std::nullopt;
    }
    // Parsing is told not to throw: bad JSON gives a discarded value, which is no array, so the
    // text goes back unchanged.
    nlohmann::json games = nlohmann::json::parse(*text, nullptr, false);
    if (!games.is_array()) return text;
    for (nlohmann::json& game : games) {
        if (!game.is_object()) continue;
        for (const char* key : {"icon", "cover"}) {
            auto picture = game.find(key);
            // Only non-empty strings are rewritten: an icon "a.png" becomes the file: address of
            // publisher/a.png in the assets folder.
            if (picture != game.end() && picture->is_string() && !picture->get<std::string>().empty()) {
                *picture = "file:" + Assets::path("publisher" / std::filesystem::path(picture->get<std::string>())).string();
            }
        }
    }
    return games.dump();
}

HousePanels* HouseClient::panels() {
    HousePanels* found = HousePanels::instance.get();
    if (!found) return nullptr;
    // The list is read once, when panels are first found. A missing or malformed list is kept as
    // an empty one, so it is not read again here.
    if (!games_) {
        std::optional<std::string> list = promotedGames();
        games_ = list ? MoreAppList::parse(*list).value_or(std::vector<MoreAppObject>{}) : std::vector<MoreAppObject>{};
    }
    // Copied at each call, because a new scene's panels start without the list.
    found->games = *games_;
    return found;
}

void HouseClient::showInterstitial(const std::string& placement, PublisherBridge& bridge) {
    HousePanels* panels = this->panels();
    // erase returns 0 for a placement that was not loaded. Otherwise it removes the load, so one
    // load pays for one show, even when there are no panels.
    if (!loadedPlacements_.erase(placement)) {
        bridge.post({PluginListener::Ads, "onError", 0, placement, "not loaded"});
        return;
    }
    if (!panels) {
        // With nothing to show, the ad counts as dismissed at once, so a caller waiting for the
        // close still gets it.
        bridge.post({PluginListener::Ads, "onDismissed", 0, placement, ""});
        return;
    }
    // The bridge is captured by reference and must outlive the open panel; placement is copied.
    panels->showInterstitial([&bridge, placement] { bridge.post({PluginListener::Ads, "onDismissed", 0, placement, ""}); });
}

void HouseClient::showRewarded(PublisherBridge& bridge) {
    HousePanels* panels = this->panels();
    if (!rewardedLoaded_ || !panels) {
        bridge.post({PluginListener::Rewarded, "onRewardedVideoAdFailedToLoad", 0, "", "no video"});
        return;
    }
    // Cleared as the video starts, so another needs a new load. The failure path above leaves the
    // flag as it was.
    rewardedLoaded_ = false;
    panels->showRewardedVideo([&bridge](bool watched) {
        bridge.post({PluginListener::Rewarded, watched ? "onRewarded" : "onVideoCloseWithOutRewarded", 0, "", ""});
    });
}

PluginAnswer HouseClient::call(const PluginCall& call, PublisherBridge& bridge) {
    const std::string& method = call.method;
    switch (call.target) {
        case PluginClass::Sdk:
            if (method == "init" || method == "start") bridge.post({PluginListener::Sdk, "onFinish", 1, "house", ""});
            return {};
        case PluginClass::Ads:
            if (method == "getMoreApp") return {.text = promotedGames()};
            if (method == "loadAds" && call.args.size() == 2) {
                loadedPlacements_.insert(argument(call, 0));
                bridge.post({PluginListener::Ads, "onLoaded", 0, argument(call, 0), ""});
            } else if (method == "showAds" && call.args.size() == 2) {
                showInterstitial(argument(call, 0), bridge);
            } else if (method == "loadAndShowAds") {
                // The load is recorded first, or showInterstitial would answer with onError.
                loadedPlacements_.insert(argument(call, 0));
                bridge.post({PluginListener::Ads, "onLoaded", 0, argument(call, 0), ""});
                showInterstitial(argument(call, 0), bridge);
            } else if (method == "showBanner" || method == "hideBanner") {
                if (HousePanels* shown = panels()) shown->setBannerShown(method == "showBanner");
            }
            return {.text = std::string()};
        case PluginClass::Rewarded:
            if (method == "loadRewarded" || method == "loadAndShowRewarded") {
                rewardedLoaded_ = true;
                bridge.post({PluginListener::Rewarded, "onRewardedVideoAdLoaded", 0, "", ""});
            }
            if (method == "showRewarded" || method == "loadAndShowRewarded") showRewarded(bridge);
            return {.text = std::string()};
        case PluginClass::Banner:
            // A banner-class method other than showBanner hides the banner.
            if (HousePanels* shown = panels()) shown->setBannerShown(method == "showBanner");
            return {};
        case PluginClass::FirebaseTracking:
            Log::debug("Publisher (house): " + describe(call));
            return {};
    }
    return {};
}

}  // namespace ka
