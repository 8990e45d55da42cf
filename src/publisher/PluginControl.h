#pragma once
#include <string>
#include <vector>
#include "publisher/PluginCall.h"

namespace ka {

// What the four controls share: a call forwarded to the bridge of the running engine.
class PluginControl {
protected:
    static PluginAnswer forward(PluginClass target, std::string method, std::vector<std::string> args);
};

}  // namespace ka
