/*
 * Checks the byte form of the packets that two lockstep sides exchange, and the rounding of stick
 * values that goes with it. A packet is filled in, turned into bytes by write and read back by
 * parse, which returns false for what it does not accept. Sticks pass through SideSticks::quantize
 * before they enter a packet, so the values compared are already rounded. One test pins the exact
 * bytes of a small packet, and its broken packets follow that layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include "app/LockstepPacket.h"
#include "fighter/TouchJoystick.h"
#include "platform/net/NetLink.h"

namespace ka {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The copy does not check for room, so a caller passes no more steps than p.sticks holds. The hash
// is left at its default for the caller to fill in.
LockstepPacket sticksPacket(std::uint32_t ack, std::uint32_t first, const std::vector<SideSticks>& sticks) {
    LockstepPacket p;
    p.type = LockstepPacket::Type::Sticks;
    p.ack = ack;
    p.first = first;
    p.stickCount = sticks.size();
    std::copy(sticks.begin(), sticks.end(), p.sticks.begin());
    return p;
}

Bytes written(const LockstepPacket& p) {
    Bytes bytes;
    p.write(bytes);
    return bytes;
}

TEST(LockstepPacketTest, EveryKindReadsBackAsWritten) {
    SideSticks walking{SideSticks::quantize(Vec2{0.25f, 0}), {}};
    SideSticks swinging{SideSticks::quantize(Vec2{-0.17f, 0.17f}), SideSticks::quantize(Vec2{0, -0.25f})};
    // Nine steps in three runs of 5, 3 and 1, so that both a held state and a change of state go
    // through the run coding.
    std::vector<SideSticks> steps(5, walking);
    steps.insert(steps.end(), 3, swinging);
    steps.push_back({});
    LockstepPacket sticks = sticksPacket(20000, 19990, steps);
    sticks.hash = LockstepPacket::Hash{19950, 0x0123456789abcdefull};
    // Here the first step is 293 after the acknowledged one, while in the packet above it is 10
    // before it. The first step travels as a signed difference from ack, so both signs are
    // covered.
    LockstepPacket ahead = sticksPacket(7, 300, steps);
    LockstepPacket header;
    header.type = LockstepPacket::Type::Header;
    header.header = "seed 5\nset map=14\nset OnlineMatch=true\n";
    LockstepPacket bye;
    bye.type = LockstepPacket::Type::Bye;
    bye.reason = LockstepPacket::ByeReason::Left;
    LockstepPacket parted = bye;
    parted.reason = LockstepPacket::ByeReason::Parted;
    // Like the step of a hash, this has to be a multiple of 50 for parse to take it: 1050 is 21
    // times 50.
    parted.partedAt = 1050;

    for (const LockstepPacket* p : {&sticks, &ahead, &header, &bye, &parted}) {
        // A new packet for each round, so a field that parse fails to fill cannot pass on what the
        // round before left in it.
        LockstepPacket read;
        ASSERT_TRUE(LockstepPacket::parse(written(*p), read));
        EXPECT_EQ(read.type, p->type);
        EXPECT_EQ(read.header, p->type == LockstepPacket::Type::Header ? p->header : "");
        EXPECT_EQ(read.reason, p->reason);
        EXPECT_EQ(read.partedAt, p->partedAt);
        if (p->type != LockstepPacket::Type::Sticks) continue;
        EXPECT_EQ(read.ack, p->ack);
        EXPECT_EQ(read.first, p->first);
        EXPECT_EQ(read.hash, p->hash);
        ASSERT_EQ(read.stickCount, p->stickCount);
        for (std::size_t i = 0; i < p->stickCount; ++i) EXPECT_EQ(read.sticks[i], p->sticks[i]) << i;
    }
    // Held keys cost a dozen bytes a packet, whatever the number of steps they are held for.
    EXPECT_LE(written(sticksPacket(5000, 4998, std::vector<SideSticks>(8, walking))).size(), 12u);
}

TEST(LockstepPacketTest, BrokenPacketsAreRefused) {
    Bytes good = written(sticksPacket(10, 8, {SideSticks{SideSticks::quantize(Vec2{0.1f, 0}), {}}}));
    // In order: version 1, type 2, ack 10, the first step as a zigzag difference (8 - 10 = -2 is
    // written as 3), run length 1, held bits 1 for the first stick alone, then its x of 51 and y
    // of 0. A change to the layout fails here first.
    ASSERT_EQ(good, (Bytes{1, 2, 10, 3, 1, 1, 51, 0}));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Many cases keep a valid start and break one thing, so that the check they name has to catch
    // it. Numbers carry seven bits a byte, lowest first: 0x81 0x01 is 1 + 128 = 129 steps. The
    // bytes 1, 3 after the type mean ack 1 and difference -2, which is step -1. Step 0 is refused
    // for a hash although it divides by 50.
    const Case cases[] = {
        {"empty", {}},
        {"a version alone", {1}},
        {"another version", {2, 2, 10, 3, 1, 1, 51, 0}},
        {"an unknown type", {1, 9, 0}},
        {"a step past the largest", {1, 2, 0x80, 0x80, 0x80, 0x10, 0, 1, 0}},
        {"a step of six bytes", {1, 2, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0}},
        {"a first step before 0", {1, 2, 1, 3}},
        {"a run of no step", {1, 2, 10, 3, 0, 1, 51, 0}},
        {"more steps than a packet carries", {1, 2, 10, 3, 0x81, 0x01, 0}},
        {"an unknown held bit", {1, 2, 10, 3, 1, 4}},
        {"a stick past its reach", {1, 2, 10, 3, 1, 1, 127, 127}},
        {"a stick at -128", {1, 2, 10, 3, 1, 1, 0x80, 0}},
        {"a stick cut short", {1, 2, 10, 3, 1, 1, 51}},
        {"a hash at a step off the 50s", {1, 4, 10, 3, 49, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"a hash at step 0", {1, 4, 10, 3, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"a hash cut short", {1, 4, 10, 3, 50, 1, 2, 3}},
        {"a header longer than it says", {1, 1, 2, 's', 'e', 'e'}},
        {"a header with a control character", {1, 1, 3, 's', 0x1b, '\n'}},
        {"a bye for no reason known", {1, 3, 3}},
        {"a parted bye without its step", {1, 3, 2}},
        {"a parted bye at a step off the 50s", {1, 3, 2, 51}},
        {"a bye with bytes left over", {1, 3, 0, 0}},
    };
    LockstepPacket read;
    for (const Case& c : cases) EXPECT_FALSE(LockstepPacket::parse(c.bytes, read)) << c.what;
    Bytes huge = good;
    huge.resize(NetLink::kMaxPacketBytes + 1, 0);
    EXPECT_FALSE(LockstepPacket::parse(huge, read));
    // The length bytes 0x81 0x08 announce 1 + 8 * 128 = 1025 letters, and the text added is one
    // letter over the limit.
    Bytes longHeader{1, 1, 0x81, 0x08};
    longHeader.resize(longHeader.size() + LockstepPacket::kMaxHeaderBytes + 1, 'a');
    EXPECT_FALSE(LockstepPacket::parse(longHeader, read));
    // The same read object still takes a good packet after all the refusals.
    EXPECT_TRUE(LockstepPacket::parse(good, read));
}

TEST(LockstepPacketTest, SticksRoundToWithinTheirReach) {
    // Among these are a diagonal right at the reach, one beyond it, a NaN and a lifted stick. Each
    // has to give a valid stick, and only the lifted one may come back without a value.
    const std::optional<Vec2> values[] = {Vec2{0.25f, 0},         Vec2{0.1767767f, 0.1767767f}, Vec2{-0.25f, -0.0001f},
                                          Vec2{0.3f, 0.3f},       Vec2{NAN, 0.1f},              Vec2{0, 0},
                                          Vec2{-0.12345f, 0.2f}, std::nullopt};
    for (const std::optional<Vec2>& value : values) {
        SideSticks::Stick stick = SideSticks::quantize(value);
        EXPECT_TRUE(SideSticks::valid(stick));
        std::optional<Vec2> back = SideSticks::value(stick);
        ASSERT_EQ(back.has_value(), value.has_value());
        if (!back) continue;
        EXPECT_LE(back->length(), TouchJoystick::kMaxInput);
        // Values that had to be shortened or replaced are not compared with their input. For the
        // others, half a unit covers plain rounding; the wider 1.5 leaves room where rounding both
        // axes up would pass the reach, as it can on the diagonal.
        if (value->length() <= TouchJoystick::kMaxInput && std::isfinite(value->x)) {
            EXPECT_NEAR(back->x, value->x, 1.5f / SideSticks::kUnitsPerValue);
            EXPECT_NEAR(back->y, value->y, 1.5f / SideSticks::kUnitsPerValue);
        }
        // What one side rounds, the other reads back exactly.
        EXPECT_EQ(SideSticks::quantize(back), stick);
    }
}

}  // namespace
}  // namespace ka
