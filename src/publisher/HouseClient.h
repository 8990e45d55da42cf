#pragma once
#include <set>
#include <string>
#include <vector>
#include "publisher/MoreAppObject.h"
#include "publisher/PublisherClient.h"

namespace ka {

class HousePanels;

// The desktop's stand-in for the plug-in: it is ready at once, its ads are our own panels
// (HousePanels) promoting the games of assets/publisher/promoted_games.json, and it makes every
// callback the plug-in would, in the same order, on the next frame.
class HouseClient : public PublisherClient {
public:
    static constexpr const char* kPromotedList = "publisher/promoted_games.json";
    static constexpr std::size_t kMaxListBytes = 64 * 1024;

    PluginAnswer call(const PluginCall& call, PublisherBridge& bridge) override;

    // The promoted-games list as the plug-in would answer it: picture names become file: addresses
    // of the assets folder. Nothing when the file is missing or unreadable.
    static std::optional<std::string> promotedGames();

private:
    // The panels of this scene, given the games to promote; null when the scene has none.
    HousePanels* panels();
    void showInterstitial(const std::string& placement, PublisherBridge& bridge);
    void showRewarded(PublisherBridge& bridge);

    std::optional<std::vector<MoreAppObject>> games_;
    std::set<std::string> loadedPlacements_;
    bool rewardedLoaded_ = false;
};

}  // namespace ka
