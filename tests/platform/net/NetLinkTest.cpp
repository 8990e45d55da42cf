/*
 * Runs a host and a joiner against each other over loopback in one process, and tests the delay
 * line that simulates a poor connection by itself. Neither link gets a thread here: packets,
 * connection and goodbye move on as a test services both ends in turn, usually through
 * serviceUntil(). The link tests run on the wall clock, so their waits are upper limits that end
 * early on success. The delay line test passes in its own times instead and needs no waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>
#include "platform/net/DelayLine.h"
#include "platform/net/NetLink.h"

namespace ka {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A host and a joiner on loopback, connected; the port is the system's choice.
struct LinkedPair {
    // The conditions go to the host's end alone; the joiner's own line keeps the defaults. The
    // result of the wait is dropped, so a test asserts connected() itself before it goes on.
    explicit LinkedPair(const NetConditions& hostLine = {}) {
        std::string error;
        host = NetLink::listen(0, hostLine, error);
        EXPECT_TRUE(host) << error;
        joiner = NetLink::connect("127.0.0.1", host->port(), {}, error);
        EXPECT_TRUE(joiner) << error;
        serviceUntil([&] { return connected(); });
    }
    bool connected() const {
        return host->state() == NetLink::State::Connected && joiner->state() == NetLink::State::Connected;
    }
    // The condition is checked once per round, after both ends were serviced, and not again once
    // it holds. It may therefore have an effect: a condition that calls receive() takes one packet
    // and leaves later ones queued.
    template <class Done>
    bool serviceUntil(Done done, double ms = 5000) {
        for (double until = NetLink::nowMs() + ms; NetLink::nowMs() < until;) {
            host->service(1);
            joiner->service(1);
            if (done()) return true;
        }
        return false;
    }
    std::unique_ptr<NetLink> host;
    std::unique_ptr<NetLink> joiner;
};

TEST(NetLinkTest, PacketsCrossBothWaysAndAGoodbyeClosesTheOtherSide) {
    LinkedPair pair;
    ASSERT_TRUE(pair.connected());
    EXPECT_NE(pair.host->port(), 0);
    EXPECT_EQ(pair.host->peerName().rfind("127.0.0.1:", 0), 0u);

    pair.host->send(Bytes{1, 2, 3});
    pair.joiner->send(Bytes{4});
    Bytes atJoiner, atHost;
    ASSERT_TRUE(pair.serviceUntil([&] { return pair.joiner->receive(atJoiner); }));
    ASSERT_TRUE(pair.serviceUntil([&] { return pair.host->receive(atHost); }));
    EXPECT_EQ(atJoiner, (Bytes{1, 2, 3}));
    EXPECT_EQ(atHost, (Bytes{4}));
    EXPECT_GT(pair.host->bytesSent(), 3u);

    // Too large a packet never leaves.
    pair.host->send(Bytes(NetLink::kMaxPacketBytes + 1, 7));
    // A condition that never holds makes this a plain 100 ms of servicing, time enough for a
    // packet that did leave to show up.
    pair.serviceUntil([] { return false; }, 100);
    EXPECT_FALSE(pair.joiner->receive(atJoiner));

    pair.joiner->close();
    EXPECT_EQ(pair.joiner->state(), NetLink::State::Closed);
    EXPECT_TRUE(pair.serviceUntil([&] { return pair.host->state() == NetLink::State::Closed; }));
}

TEST(NetLinkTest, ASecondJoinerFindsNoRoomAndAnUnknownHostIsReported) {
    LinkedPair pair;
    ASSERT_TRUE(pair.connected());
    std::string error;
    std::unique_ptr<NetLink> late = NetLink::connect("127.0.0.1", pair.host->port(), {}, error);
    ASSERT_TRUE(late);
    // The host never answers it (ENet gives up on it after some seconds).
    for (double until = NetLink::nowMs() + 1500; NetLink::nowMs() < until && late->state() == NetLink::State::Waiting;) {
        late->service(5);
        pair.host->service(0);
    }
    // Either Waiting or Closed will do, since the loop may end by its time or by a change of
    // state.
    EXPECT_NE(late->state(), NetLink::State::Connected);
    EXPECT_FALSE(NetLink::connect("no such host.invalid", 7531, {}, error));
    EXPECT_NE(error.find("no such host.invalid"), std::string::npos);
}

TEST(NetLinkTest, TheSimulatedLineHoldsPacketsBackForItsDelay) {
    LinkedPair pair({.delayMs = 60, .jitterMs = 0, .loss = 0});
    ASSERT_TRUE(pair.connected());
    double sent = NetLink::nowMs();
    pair.host->send(Bytes{9});
    Bytes got;
    ASSERT_TRUE(pair.serviceUntil([&] { return pair.joiner->receive(got); }));
    // Only the lower bound is checked, as a busy machine may deliver late but not early.
    EXPECT_GE(NetLink::nowMs() - sent, 55);
}

TEST(DelayLineTest, JitterReordersLossDropsItsShareAndEveryPacketLeavesOnTime) {
    DelayLine line({.delayMs = 50, .jitterMs = 10, .loss = 0.05}, 3);
    int kept = 0;
    // The index travels low byte first, so 300 goes as 44 and 1 and is read back as 44 + 256 * 1.
    // It is also the sending time in ms.
    for (int i = 0; i < 2000; ++i) kept += line.push(Bytes{static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>(i / 256)}, i);
    EXPECT_NEAR(kept, 1900, 45);
    // The earliest possible departure is packet 0 at 50 - 10 = 40 ms.
    EXPECT_TRUE(line.due(39.9).empty());
    std::set<int> seen;
    bool reordered = false;
    int last = -1;
    // The last packet, sent at 1999, leaves by 2059, so the line must be empty when the loop ends.
    for (double now = 40; now <= 2100; now += 1) {
        for (const Bytes& b : line.due(now)) {
            int index = b[0] + 256 * b[1];
            // Sent at its index in ms: it leaves 40..60 ms later.
            EXPECT_GE(now, index + 40);
            // One ms above the longest delay: the line is asked at whole ms, so a packet due at
            // 60.3 is seen at 61.
            EXPECT_LE(now, index + 61);
            reordered = reordered || index < last;
            last = index;
            seen.insert(index);
        }
    }
    EXPECT_TRUE(line.empty());
    EXPECT_EQ(static_cast<int>(seen.size()), kept);
    EXPECT_TRUE(reordered);
}

}  // namespace
}  // namespace ka
