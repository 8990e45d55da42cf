#include "publisher/PublisherBridge.h"

#include "platform/Engine.h"
#include "publisher/SDKClientFactory.h"

namespace ka {

PublisherBridge& PublisherBridge::instance() {
    static PublisherBridge bridge;
    return bridge;
}

void PublisherBridge::adopt(Engine& engine) {
    // A new run (tests make many engines) starts with no listeners and nothing queued.
    engine_ = &engine;
    listeners_ = {};
    pending_.clear();
}

PublisherClient& PublisherBridge::client(Engine& engine) {
    if (engine_ != &engine || !client_) {
        adopt(engine);
        client_ = SDKClientFactory::create();
    }
    return *client_;
}

void PublisherBridge::setClient(Engine& engine, std::unique_ptr<PublisherClient> client) {
    adopt(engine);
    client_ = std::move(client);
}

PluginAnswer PublisherBridge::call(Engine& engine, const PluginCall& call) { return client(engine).call(call, *this); }

void PublisherBridge::setListener(PluginListener kind, std::weak_ptr<PluginListenerSink> sink) {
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
