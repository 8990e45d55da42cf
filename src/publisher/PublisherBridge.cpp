#include "publisher/PublisherBridge.h"

#include "platform/Engine.h"
#include "publisher/SDKClientFactory.h"

namespace ka {

PublisherBridge& PublisherBridge::instance() {
    static PublisherBridge bridge;
    return bridge;
}

void PublisherBridge::adopt(Engine& engine) {
    // A new run (tests make many engines) starts with no client, no listeners and nothing queued.
    engine_ = &engine;
    client_.reset();
    listeners_ = {};
    pending_.clear();
}

PublisherClient& PublisherBridge::client(Engine& engine) {
    if (engine_ != &engine) adopt(engine);
    if (!client_) client_ = SDKClientFactory::create();
    return *client_;
}

void PublisherBridge::setClient(Engine& engine, std::unique_ptr<PublisherClient> client) {
    adopt(engine);
    client_ = std::move(client);
}

PluginAnswer PublisherBridge::call(Engine& engine, const PluginCall& call) { return client(engine).call(call, *this); }

void PublisherBridge::setListener(Engine& engine, PluginListener kind, std::weak_ptr<PluginListenerSink> sink) {
    // A listener may come before the run's first call: adopting the run then must not drop it.
    if (engine_ != &engine) adopt(engine);
    listeners_[static_cast<size_t>(kind)] = std::move(sink);
}

void PublisherBridge::post(PluginCallback callback) { pending_.push_back(std::move(callback)); }

void PublisherBridge::frame(Engine& engine, float seconds) {
    client(engine).frame(seconds);
    if (pending_.empty()) return;
    // Handlers may call the plug-in again and queue more: those wait for the next frame.
    std::vector<PluginCallback> due;
    due.swap(pending_);
    for (const PluginCallback& callback : due) {
        if (auto sink = listeners_[static_cast<size_t>(callback.listener)].lock()) sink->onPluginCallback(callback);
    }
}

}  // namespace ka
