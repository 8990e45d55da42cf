/*
 * Turns banner requests into plug-in calls with string arguments. The member functions address the
 * ads class and the static ones the banner class, so each show must be undone by the hide of its
 * own class.
 */
#include "publisher/BannerAdControl.h"

namespace ka {

namespace {
const std::string kActivity(PluginCall::kActivity);
}  // namespace

void BannerAdControl::showBanner(int position) {
    forward(PluginClass::Ads, "showBanner", {kActivity, std::to_string(position)});
}
void BannerAdControl::hideBanner() { forward(PluginClass::Ads, "hideBanner", {kActivity}); }

void BannerAdControl::showBannerUnit(const std::string& unitId, int position) {
    forward(PluginClass::Banner, "showBanner", {kActivity, unitId, std::to_string(position)});
}
void BannerAdControl::offBanner() { forward(PluginClass::Banner, "offBanner", {}); }

}  // namespace ka
