#pragma once
#include "publisher/PluginCall.h"

namespace ka {

class PublisherBridge;

// What stands for the publisher plug-in: runs each forwarded call and answers it; callbacks go to
// the bridge, which hands them to the game on its main loop.
class PublisherClient {
public:
    virtual ~PublisherClient() = default;
    virtual PluginAnswer call(const PluginCall& call, PublisherBridge& bridge) = 0;
    // Per frame of the main loop, for clients that run something over time (panels, countdowns).
    virtual void frame(float /*seconds*/) {}
};

}  // namespace ka
