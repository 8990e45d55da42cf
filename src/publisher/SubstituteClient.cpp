/*
 * Gives each call the same fixed answer, whatever it asks; the bridge goes unused.
 */
#include "publisher/SubstituteClient.h"

#include "platform/Log.h"

namespace ka {

PluginAnswer SubstituteClient::call(const PluginCall& call, PublisherBridge&) {
    Log::info("Publisher (none): " + describe(call));
    return {.text = std::string(), .flag = false};
}

}  // namespace ka
