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
    // "house" or "none"; false for anything else. Inline, so that the command line's parser
    // (and its fuzz target) reads it without the clients.
    static bool parseKind(std::string_view text, Kind& kind) {
        if (text == "house") kind = Kind::House;
        else if (text == "none") kind = Kind::None;
        else return false;
        return true;
    }

private:
    static Kind& chosen();
};

}  // namespace ka
