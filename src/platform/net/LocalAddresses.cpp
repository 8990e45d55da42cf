/*
 * Asks the operating system for its IPv4 interfaces and its host name; in a browser build both
 * calls give empty results.
 */
#include "platform/net/LocalAddresses.h"

#ifndef __EMSCRIPTEN__
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>
#endif

namespace ka {

std::vector<LocalAddresses::Address> LocalAddresses::list() {
    std::vector<Address> found;
#ifndef __EMSCRIPTEN__
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return found;
    auto text = [](const sockaddr* address) {
        char buffer[INET_ADDRSTRLEN] = "";
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
        return inet_ntop(AF_INET, &ipv4->sin_addr, buffer, sizeof buffer) ? std::string(buffer) : std::string();
    };
    for (const ifaddrs* entry = all; entry; entry = entry->ifa_next) {
        // An interface may carry no address, so the null test comes before sa_family is read; IPv6
        // entries are skipped here too.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
        Address address{text(entry->ifa_addr), {}};
        if ((entry->ifa_flags & IFF_BROADCAST) != 0 && entry->ifa_broadaddr) address.broadcast = text(entry->ifa_broadaddr);
        if (!address.address.empty()) found.push_back(address);
    }
    freeifaddrs(all);
#endif
    return found;
}

std::string LocalAddresses::machineName() {
#ifndef __EMSCRIPTEN__
    // gethostname gets one byte less than the buffer, so the zero in the last place still ends a
    // name that fills it.
    char name[256] = "";
    if (gethostname(name, sizeof name - 1) == 0) return name;
#endif
    return {};
}

}  // namespace ka
