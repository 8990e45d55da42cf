#pragma once
#include <string_view>

namespace ka {

// The publisher's identifiers for this build. The analytics key is a secret: it is never built in,
// but read from the stored setting kAnalyticsKeySetting (empty when not provisioned).
struct PublisherIds {
    static constexpr std::string_view kFlurryId = "KNCKBT7Q2M4X9R1W5Z3P";
    static constexpr std::string_view kFirebaseAppId = "1:480315529761:knockabout:5c2e8b7a9d1f";
    static constexpr std::string_view kAnalyticsKeySetting = "PublisherAnalyticsKey";
    static constexpr std::string_view kRewardedUnitId = "house-pub-48031552976100000/7315529761";
    static constexpr std::string_view kBannerUnitId = "house-pub-48031552976100000/2961480315";
    static constexpr std::string_view kStorePagePrefix = "market://details?id=";
    static constexpr std::string_view kReferrerSuffix = "&referrer=utm_source%moregame_Sup1";
};

}  // namespace ka
