#pragma once
#include <array>
#include <memory>
#include <vector>
#include "publisher/PluginCall.h"
#include "publisher/PluginCallback.h"
#include "publisher/PluginListenerSink.h"
#include "publisher/PublisherClient.h"

namespace ka {

class Engine;

// The one way to the plug-in: forwards calls to the client, and queues the client's callbacks
// until the main loop hands them to the listener set for their kind. A callback never reaches the
// game inside the call that caused it.
class PublisherBridge {
public:
    static PublisherBridge& instance();

    // The client of this engine's run; made by the factory when the engine has none yet.
    PublisherClient& client(Engine& engine);
    void setClient(Engine& engine, std::unique_ptr<PublisherClient> client);

    PluginAnswer call(Engine& engine, const PluginCall& call);
    // Like the plug-in, one listener a kind; a listener that is gone takes nothing.
    void setListener(Engine& engine, PluginListener kind, std::weak_ptr<PluginListenerSink> sink);

    void post(PluginCallback callback);
    // Main loop, once a frame: the client's own time, then every callback queued so far.
    void frame(Engine& engine, float seconds);
    size_t pendingCallbacks() const { return pending_.size(); }

private:
    void adopt(Engine& engine);

    const Engine* engine_ = nullptr;
    std::unique_ptr<PublisherClient> client_;
    std::array<std::weak_ptr<PluginListenerSink>, 3> listeners_;
    std::vector<PluginCallback> pending_;
};

}  // namespace ka
