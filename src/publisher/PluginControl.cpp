/*
 * Routes a control's calls and its listener to the bridge of the running engine; with no engine, a
 * call answers a default PluginAnswer and a listener is silently dropped.
 */
#include "publisher/PluginControl.h"

#include "platform/Engine.h"
#include "publisher/PublisherBridge.h"

namespace ka {

PluginAnswer PluginControl::forward(PluginClass target, std::string method, std::vector<std::string> args) {
    Engine* engine = Engine::current();
    if (!engine) return {};
    return PublisherBridge::instance().call(*engine, {target, std::move(method), std::move(args)});
}

void PluginControl::listen(PluginListener kind, std::weak_ptr<PluginListenerSink> sink) {
    if (Engine* engine = Engine::current()) PublisherBridge::instance().setListener(*engine, kind, std::move(sink));
}

}  // namespace ka
