#pragma once
#include <string_view>

namespace ka {

// What may name a host we connect to: a host name or an IPv4 address, letters, digits, dots and
// hyphens only. The name comes from outside (a command line, a page's address): nothing else (a
// path, a scheme, a script, a space) may reach the network layer or a URL built from it.
class NetAddress {
public:
    static constexpr std::size_t kMaxHostLength = 253;
    static bool validHost(std::string_view host);
};

}  // namespace ka
