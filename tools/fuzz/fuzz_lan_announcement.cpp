// The local network's game announcements, which anyone on the network may send: a packet is
// either refused or taken with a port and a short printable name, and one taken writes back out
// as the very bytes it came in.
#include <algorithm>
#include <cstdint>
#include <vector>
#include "FuzzCheck.h"
#include "platform/net/LanAnnouncement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ka::LanAnnouncement game;
    if (!ka::LanAnnouncement::parse({data, size}, game)) return 0;
    FUZZ_CHECK(game.port != 0);
    FUZZ_CHECK(!game.name.empty() && game.name.size() <= ka::LanAnnouncement::kMostNameBytes);
    FUZZ_CHECK(std::all_of(game.name.begin(), game.name.end(), [](char c) { return c >= 0x20 && c <= 0x7e; }));
    std::vector<std::uint8_t> bytes = game.write();
    FUZZ_CHECK(bytes == std::vector<std::uint8_t>(data, data + size));
    return 0;
}
