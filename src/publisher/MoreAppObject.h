#pragma once
#include <string>

namespace ka {

// One promoted game of the publisher's list, as the plug-in describes it.
struct MoreAppObject {
    std::string icon;
    std::string info;
    std::string id;
    std::string name;
    std::string package_name;
    std::string cover;
    std::string status;
    std::string url;
};

}  // namespace ka
