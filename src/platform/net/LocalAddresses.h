#pragma once
#include <string>
#include <vector>

namespace ka {

// This machine's IPv4 addresses on its networks (not the loopback): what a host shows the
// friend who joins, and where its announcements are broadcast.
class LocalAddresses {
public:
    struct Address {
        std::string address;    // "192.168.1.20"
        std::string broadcast;  // "192.168.1.255"; empty on a link that has none
    };
    static std::vector<Address> list();
    // The machine's name on the network, as its owner named it; empty when it has none.
    static std::string machineName();
};

}  // namespace ka
