#pragma once
#include <vector>
#include "publisher/MoreAppObject.h"

namespace ka {

// The publisher's promoted games for this run, in plug-in order. Empty until the splash reads
// them from the plug-in.
class PromotedGames {
public:
    static std::vector<MoreAppObject>& list();
};

}  // namespace ka
