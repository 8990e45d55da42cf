#pragma once
#include <memory>
#include <string>
#include <vector>
#include "publisher/PluginCall.h"
#include "publisher/PluginCallback.h"
#include "publisher/PluginListenerSink.h"

namespace ka {

// What the four controls share: a call forwarded to the bridge of the running engine.
class PluginControl {
protected:
    static PluginAnswer forward(PluginClass target, std::string method, std::vector<std::string> args);
    // The running engine's bridge hands this kind's callbacks to the sink.
    static void listen(PluginListener kind, std::weak_ptr<PluginListenerSink> sink);
};

}  // namespace ka
