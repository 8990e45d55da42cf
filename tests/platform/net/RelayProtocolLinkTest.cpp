/*
 * Plays the relay's side of the conversation by hand, to check how a link turns the relay's text
 * into a room, a state and a reason for closing, and how it treats packet sizes. Text goes in
 * through says() and packets through packet(), with no servicing in between, so each effect must
 * be visible as soon as the call returns. The last test checks the rule for host names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "platform/net/NetAddress.h"
#include "platform/net/RelayProtocolLink.h"

namespace ka {
namespace {

// The relay's talk without a socket: what the relay says goes straight to heard().
class TalkingLink : public RelayProtocolLink {
public:
    // The room decides the role: an empty one asks to host, a code asks to join that room.
    explicit TalkingLink(const std::string& room) : RelayProtocolLink({}, room) {}
    using RelayProtocolLink::request;
    void says(const std::string& text) { heard(text); }
    void packet(const std::vector<std::uint8_t>& bytes) { arrived(bytes); }
    std::uint64_t bytesSent() const override { return 0; }
    std::uint64_t bytesReceived() const override { return 0; }

protected:
    // With these three doing nothing, a change of state can come only from what a test feeds in.
    void pump(int) override {}
    void transmit(std::span<const std::uint8_t>) override {}
    void hangUp() override {}
};

TEST(RelayProtocolLinkTest, AHostTakesOnlyAProperRoomCodeAndConnectsWhenPaired) {
    TalkingLink host("");
    EXPECT_EQ(host.request(), "host");
    host.says("paired");  // before any room: not a pairing
    EXPECT_EQ(host.state(), NetLink::State::Waiting);
    host.says("room WKD5HA");
    EXPECT_EQ(host.room(), "WKD5HA");
    host.says("room ZZZZZZ");  // a second code does not replace the first
    EXPECT_EQ(host.room(), "WKD5HA");
    host.says("paired");
    EXPECT_EQ(host.state(), NetLink::State::Connected);
    EXPECT_EQ(host.peerName(), "room WKD5HA");

    // Each breaks the code's form differently: markup, five characters, lower case with a seventh
    // character, and six characters drawn only from I, O, 0 and 1.
    for (const char* bad : {"room <b>X</b>", "room WKD5H", "room wkd5ha0", "room I0O1IO"}) {
        TalkingLink other("");
        other.says(bad);
        EXPECT_EQ(other.state(), NetLink::State::Closed) << bad;
        EXPECT_EQ(other.room(), "") << bad;
    }
}

TEST(RelayProtocolLinkTest, TheRelaysWordsAreCutShortAndEscaped) {
    TalkingLink joiner("WKD5HA");
    EXPECT_EQ(joiner.request(), "join WKD5HA");
    joiner.says("error no room\x1b[2J" + std::string(500, 'x'));
    EXPECT_EQ(joiner.state(), NetLink::State::Closed);
    const std::string& reason = joiner.closeReason();
    EXPECT_EQ(reason.find('\x1b'), std::string::npos) << reason;
    EXPECT_EQ(reason.rfind("the relay says: no room\\x1b[2J", 0), 0u) << reason;
    // The 500 x's alone would exceed this, so the text must have been cut.
    EXPECT_LT(reason.size(), 200u);
}

TEST(RelayProtocolLinkTest, APacketLargerThanAnyOfOursIsRefusedAndCounted) {
    TalkingLink joiner("WKD5HA");
    joiner.says("paired");
    // The oversized packet goes first: had it been queued, the receive() below would return it
    // instead of the one at exactly the limit.
    joiner.packet(std::vector<std::uint8_t>(NetLink::kMaxPacketBytes + 1, 7));
    joiner.packet(std::vector<std::uint8_t>(NetLink::kMaxPacketBytes, 7));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(joiner.receive(bytes));
    EXPECT_EQ(bytes.size(), NetLink::kMaxPacketBytes);
    EXPECT_FALSE(joiner.receive(bytes));
    EXPECT_EQ(joiner.refusedPackets(), 1u);
}

TEST(NetAddressTest, OnlyHostNamesAndAddressesPass) {
    for (const char* good : {"127.0.0.1", "relay.example", "box-2", "a"}) EXPECT_TRUE(NetAddress::validHost(good)) << good;
    // A bare host is wanted, so a scheme, port, path or bracket fails it. The last name is one
    // character past the 253 that DNS allows.
    for (const std::string& bad : std::vector<std::string>{"", "-box", ".box", "box/path", "ws://box", "<script>",
                                                           "box name", "box:1", "[::1]", std::string(254, 'a')}) {
        EXPECT_FALSE(NetAddress::validHost(bad)) << bad;
    }
}

}  // namespace
}  // namespace ka
