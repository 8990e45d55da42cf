#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ka {

// The packet a hosting game sends over the local network so that joiners can list it: who, on
// which port. What comes in is untrusted: parse() takes only a packet of exactly the right size,
// with our mark and version, a port, and a short name of printable characters.
//   "KNKB" · version 1 · game id (4 bytes) · port (2 bytes, big-endian, not 0)
//   · name length (1..kMostNameBytes) · that many printable ASCII characters
struct LanAnnouncement {
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::size_t kMostNameBytes = 32;
    static constexpr std::size_t kFixedBytes = 12;
    static constexpr std::size_t kMostBytes = kFixedBytes + kMostNameBytes;

    // Tells two games apart that share a name and a port (two machines), and one game heard
    // twice (through two addresses of the same machine).
    std::uint32_t gameId = 0;
    std::uint16_t port = 0;
    std::string name;

    // Keeps what can be sent of a name: printable characters, at most kMostNameBytes.
    static std::string sendableName(const std::string& name);
    std::vector<std::uint8_t> write() const;
    // False (out untouched) for anything but a whole, well-formed announcement.
    static bool parse(std::span<const std::uint8_t> bytes, LanAnnouncement& out);
};

}  // namespace ka
