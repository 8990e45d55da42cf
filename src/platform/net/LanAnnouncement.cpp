/*
 * Turns a game's announcement into bytes and back. The head is 12 bytes (mark at 0 to 3, version
 * at 4, game id at 5 to 8, port at 9 and 10, name length at 11) and the name follows; write() and
 * parse() must agree on these offsets.
 */
#include "platform/net/LanAnnouncement.h"

#include <algorithm>

namespace ka {
namespace {

constexpr std::uint8_t kMark[] = {'K', 'N', 'K', 'B'};

bool printable(std::uint8_t c) { return c >= 0x20 && c <= 0x7e; }

}  // namespace

std::string LanAnnouncement::sendableName(const std::string& name) {
    std::string kept;
    for (char c : name) {
        // The limit counts kept characters only, so dropped ones use up no room.
        if (kept.size() == kMostNameBytes) break;
        if (printable(static_cast<std::uint8_t>(c))) kept += c;
    }
    return kept.empty() ? "Knockabout" : kept;
}

std::vector<std::uint8_t> LanAnnouncement::write() const {
    std::string shown = sendableName(name);
    std::vector<std::uint8_t> bytes(std::begin(kMark), std::end(kMark));
    bytes.push_back(kVersion);
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(gameId >> shift));
    bytes.push_back(static_cast<std::uint8_t>(port >> 8));
    bytes.push_back(static_cast<std::uint8_t>(port));
    bytes.push_back(static_cast<std::uint8_t>(shown.size()));
    bytes.insert(bytes.end(), shown.begin(), shown.end());
    return bytes;
}

bool LanAnnouncement::parse(std::span<const std::uint8_t> bytes, LanAnnouncement& out) {
    // Checked first, since the fixed indexes below, up to 11, rely on it.
    if (bytes.size() < kFixedBytes + 1 || bytes.size() > kMostBytes) return false;
    if (!std::equal(std::begin(kMark), std::end(kMark), bytes.begin()) || bytes[4] != kVersion) return false;
    std::size_t nameBytes = bytes[11];
    if (nameBytes == 0 || bytes.size() != kFixedBytes + nameBytes) return false;
    auto name = bytes.subspan(kFixedBytes);
    if (!std::all_of(name.begin(), name.end(), printable)) return false;
    std::uint16_t port = static_cast<std::uint16_t>((bytes[9] << 8) | bytes[10]);
    if (port == 0) return false;
    // Written only after every check has passed, which keeps out untouched on failure.
    out.gameId = (std::uint32_t{bytes[5]} << 24) | (std::uint32_t{bytes[6]} << 16) | (std::uint32_t{bytes[7]} << 8) |
                 bytes[8];
    out.port = port;
    out.name.assign(name.begin(), name.end());
    return true;
}

}  // namespace ka
