#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "platform/Math.h"

namespace ka {

// One side's two sticks at one step as they travel: each held or not, its value in 1/508ths of
// a pad's half-width, so that the stick's full reach (0.25) is 127. Both peers apply the value
// after this rounding, their own side's included, so both play exactly the same sticks.
struct SideSticks {
    struct Stick {
        bool held = false;
        std::int8_t x = 0;
        std::int8_t y = 0;
        bool operator==(const Stick&) const = default;
    };
    static constexpr int kReach = 127;
    static constexpr float kUnitsPerValue = 508.0f;

    Stick move;
    Stick weapon;
    bool operator==(const SideSticks&) const = default;

    static Stick quantize(const std::optional<Vec2>& value);
    static std::optional<Vec2> value(const Stick& stick);
    // Within the stick's reach (the rounding never passes it).
    static bool valid(const Stick& stick);
};

// The lockstep's packets, with their checks. Every packet starts with the protocol version and
// its type; steps travel as variable-length integers (7 bits a byte), sticks as runs of equal
// steps, so that a packet of held keys is a dozen bytes.
//   header  (host to joiner): the text's length and the run header as --record writes it (seed
//           and set lines)
//   sticks  (both ways): the next step wanted from the other side; the first step carried, as its
//           distance from that; with type 4 a world hash (its step, 8 bytes); then to the end
//           runs of the sender's sticks (steps, which sticks are held, x and y of each held one)
//           from that step on: those the other side has not acknowledged
//   bye     (both ways): the match is over for the sender, finished (0), left (1), or parted (2)
//           followed by the step whose world hashes differed
struct LockstepPacket {
    static constexpr std::uint8_t kVersion = 1;
    enum class Type : std::uint8_t { Header = 1, Sticks = 2, Bye = 3 };
    enum class ByeReason : std::uint8_t { Finished = 0, Left = 1, Parted = 2 };
    // A match longer than this (93 hours) is not played.
    static constexpr std::uint32_t kMaxStep = 1u << 24;
    static constexpr std::size_t kMaxSticks = 128;
    static constexpr std::size_t kMaxHeaderBytes = 1024;
    static constexpr std::uint32_t kHashEvery = 50;

    struct Hash {
        std::uint32_t step = 0;
        std::uint64_t value = 0;
        bool operator==(const Hash&) const = default;
    };

    Type type = Type::Sticks;
    std::string header;
    std::uint32_t ack = 0;
    std::uint32_t first = 0;
    std::size_t stickCount = 0;
    std::array<SideSticks, kMaxSticks> sticks{};
    std::optional<Hash> hash;
    ByeReason reason = ByeReason::Finished;
    // With Parted: the step whose world hashes differed.
    std::uint32_t partedAt = 0;

    // False for a packet that breaks any rule (size, version, type, step range, stick range,
    // bytes left over); out is then unspecified.
    static bool parse(std::span<const std::uint8_t> bytes, LockstepPacket& out);
    // Replaces bytes with the packet (within NetLink::kMaxPacketBytes for any packet parse takes).
    void write(std::vector<std::uint8_t>& bytes) const;
};

}  // namespace ka
