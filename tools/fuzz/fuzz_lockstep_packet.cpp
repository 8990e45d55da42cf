// The online match's packet parser: whatever comes off the line, a packet is either refused or
// accepted with steps and sticks in range, and an accepted one written back out reads as the
// same packet and fits in one datagram.
#include <cstdint>
#include <vector>
#include "FuzzCheck.h"
#include "app/LockstepPacket.h"
#include "platform/net/NetLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ka::LockstepPacket packet;
    if (!ka::LockstepPacket::parse({data, size}, packet)) return 0;
    using Packet = ka::LockstepPacket;
    FUZZ_CHECK(packet.stickCount <= Packet::kMaxSticks);
    FUZZ_CHECK(packet.header.size() <= Packet::kMaxHeaderBytes);
    if (packet.type == Packet::Type::Sticks) {
        FUZZ_CHECK(packet.ack <= Packet::kMaxStep && packet.first + packet.stickCount <= Packet::kMaxStep);
        for (std::size_t i = 0; i < packet.stickCount; ++i) {
            FUZZ_CHECK(ka::SideSticks::valid(packet.sticks[i].move) && ka::SideSticks::valid(packet.sticks[i].weapon));
        }
        if (packet.hash) FUZZ_CHECK(packet.hash->step > 0 && packet.hash->step % Packet::kHashEvery == 0);
    }
    std::vector<std::uint8_t> bytes;
    packet.write(bytes);
    FUZZ_CHECK(bytes.size() <= ka::NetLink::kMaxPacketBytes);
    Packet again;
    FUZZ_CHECK(Packet::parse(bytes, again));
    FUZZ_CHECK(again.type == packet.type && again.reason == packet.reason && again.header == packet.header);
    if (packet.type == Packet::Type::Bye) FUZZ_CHECK(again.partedAt == packet.partedAt);
    if (packet.type == Packet::Type::Sticks) {
        FUZZ_CHECK(again.ack == packet.ack && again.first == packet.first && again.hash == packet.hash);
        FUZZ_CHECK(again.stickCount == packet.stickCount);
        for (std::size_t i = 0; i < packet.stickCount; ++i) FUZZ_CHECK(again.sticks[i] == packet.sticks[i]);
    }
    return 0;
}
