#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "publisher/MoreAppObject.h"

namespace ka {

class RewaredAdControl;
class SDKControl;

// The publisher state shared for the whole run.
struct ConstantSdk {
    static inline std::shared_ptr<SDKControl> sdkControl;
    // Promoted games in plug-in order; absent until the splash has read them.
    static inline std::optional<std::vector<MoreAppObject>> listMoreApp;
    // The rewarded control of the current scene.
    static inline std::shared_ptr<RewaredAdControl> rewardAds;
    static inline std::string IDRewarded;
};

}  // namespace ka
