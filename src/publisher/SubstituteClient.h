#pragma once
#include "publisher/PublisherClient.h"

namespace ka {

// For platforms without the plug-in: logs each call, answers false or empty text and never calls
// back.
class SubstituteClient : public PublisherClient {
public:
    PluginAnswer call(const PluginCall& call, PublisherBridge& bridge) override;
};

}  // namespace ka
