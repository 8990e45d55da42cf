#pragma once
#include <memory>
#include <string_view>
#include "publisher/PublisherClient.h"

namespace ka {

// Chooses the client that stands for the plug-in on this platform. The desktop has two: the
// house client (our own panels, the default) and the silent substitute.
class SDKClientFactory {
public:
    enum class Kind { House, None };

    static std::unique_ptr<PublisherClient> create();

    static void choose(Kind kind) { chosen() = kind; }
    static Kind kind() { return chosen(); }
    // "house" or "none"; false for anything else.
    static bool parseKind(std::string_view text, Kind& kind);

private:
    static Kind& chosen();
};

}  // namespace ka
