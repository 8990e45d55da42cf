#pragma once
#include "publisher/PluginCallback.h"

namespace ka {

// A control that takes the plug-in's callbacks of one listener kind.
class PluginListenerSink {
public:
    virtual ~PluginListenerSink() = default;
    virtual void onPluginCallback(const PluginCallback& callback) = 0;
};

}  // namespace ka
