#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "relay/RelayRooms.h"

namespace ka {
namespace {

using Out = std::vector<RelayRooms::Outgoing>;
using Bytes = std::vector<std::uint8_t>;

Bytes text(const std::string& s) { return {s.begin(), s.end()}; }
std::string said(const RelayRooms::Outgoing& o) { return std::string(o.bytes.begin(), o.bytes.end()); }

// A relay with two clients in room `code`: 1 hosts, 2 joins.
struct PairedRoom {
    explicit PairedRoom(RelayRooms::Limits limits = {}) : rooms(limits, 5) {
        Out out;
        rooms.connected(1, 0);
        rooms.connected(2, 0);
        rooms.message(1, false, text("host"), 0, out);
        code = said(out.at(0)).substr(5);
        out.clear();
        rooms.message(2, false, text("join " + code), 0, out);
        EXPECT_EQ(out.size(), 2u);
        for (const auto& o : out) EXPECT_EQ(said(o), "paired");
    }
    RelayRooms rooms;
    std::string code;
};

TEST(RelayRoomsTest, APairedRoomPassesEachSidesPacketsToTheOtherOnly) {
    PairedRoom pair;
    EXPECT_EQ(pair.code.size(), RelayRooms::kCodeLength);
    EXPECT_EQ(pair.code.find_first_not_of(RelayRooms::kCodeLetters), std::string::npos);
    // A second pair in a room of its own hears nothing of the first.
    Out out;
    pair.rooms.connected(3, 0);
    pair.rooms.message(3, false, text("host"), 0, out);
    out.clear();
    pair.rooms.message(1, true, Bytes{1, 2}, 0.1, out);
    pair.rooms.message(2, true, Bytes{3}, 0.1, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].to, 2u);
    EXPECT_EQ(out[0].bytes, (Bytes{1, 2}));
    EXPECT_TRUE(out[0].binary);
    EXPECT_EQ(out[1].to, 1u);
    // A waiting host's packets go nowhere.
    out.clear();
    pair.rooms.message(3, true, Bytes{9}, 0.1, out);
    EXPECT_TRUE(out.empty());

    // One side leaves: the other is told and let go, and the room is gone.
    pair.rooms.disconnected(1, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].to, 2u);
    EXPECT_EQ(said(out[0]), "gone");
    EXPECT_TRUE(out[0].close);
    EXPECT_EQ(pair.rooms.rooms(), 1u);
}

TEST(RelayRoomsTest, WrongRequestsAreRefusedAndTheRefusedAreLetGo) {
    PairedRoom pair;
    struct Case {
        const char* what;
        std::string request;
        std::string answer;
    };
    const Case cases[] = {
        {"an unknown room", "join ZZZZZZ", "error no room ZZZZZZ"},
        {"a full room", "join " + pair.code, "error the room is full"},
        {"gibberish", "hello", "error say 'host' or 'join CODE'"},
    };
    RelayRooms::Client next = 10;
    for (const Case& c : cases) {
        Out out;
        pair.rooms.connected(next, 0);
        pair.rooms.message(next, false, text(c.request), 0, out);
        ASSERT_EQ(out.size(), 1u) << c.what;
        EXPECT_EQ(said(out[0]), c.answer) << c.what;
        EXPECT_TRUE(out[0].close) << c.what;
        ++next;
    }
    EXPECT_EQ(pair.rooms.clients(), 2u);
    // Asking again from inside a room ends that room for both.
    Out out;
    pair.rooms.message(1, false, text("host"), 0, out);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(pair.rooms.rooms(), 0u);
}

TEST(RelayRoomsTest, TheBoundsHold) {
    RelayRooms::Limits limits;
    limits.maxRooms = 2;
    limits.maxClients = 3;
    limits.maxMessageBytes = 100;
    limits.messagesPerSecond = 10;
    limits.burstMessages = 5;
    {
        // Rooms and clients.
        RelayRooms rooms(limits, 1);
        Out out;
        for (RelayRooms::Client c : {1, 2, 3}) {
            ASSERT_TRUE(rooms.connected(c, 0));
            rooms.message(c, false, text("host"), 0, out);
        }
        EXPECT_EQ(said(out.back()), "error the relay is full");
        EXPECT_EQ(rooms.rooms(), 2u);
        EXPECT_TRUE(rooms.connected(4, 0));
        EXPECT_FALSE(rooms.connected(5, 0));
    }
    {
        // Message size: the sender is cut off, and its room with it.
        PairedRoom pair(limits);
        Out out;
        pair.rooms.message(1, true, Bytes(101, 0), 0, out);
        EXPECT_EQ(said(out.at(0)), "error message too large");
        EXPECT_EQ(pair.rooms.rooms(), 0u);
        EXPECT_EQ(pair.rooms.clients(), 0u);
    }
    {
        // Rate: a burst of 5, then 10 a second; the rest is dropped.
        PairedRoom pair(limits);
        Out out;
        for (int i = 0; i < 20; ++i) pair.rooms.message(1, true, Bytes{1}, 0, out);
        EXPECT_EQ(out.size(), 5u);
        EXPECT_EQ(pair.rooms.dropped(), 15u);
        out.clear();
        for (int i = 0; i < 20; ++i) pair.rooms.message(1, true, Bytes{1}, 0.5, out);
        EXPECT_EQ(out.size(), 5u);
    }
}

TEST(RelayRoomsTest, IdleRoomsUnjoinedRoomsAndClientsWithoutARoomExpire) {
    RelayRooms::Limits limits;
    PairedRoom pair(limits);
    Out out;
    pair.rooms.connected(3, 0);
    pair.rooms.message(3, false, text("host"), 0, out);
    pair.rooms.connected(4, 0);
    out.clear();
    pair.rooms.message(1, true, Bytes{1}, 20, out);
    out.clear();
    pair.rooms.expire(limits.idleSeconds + 1, out);
    // The pair spoke at 20 s: still there; the client without a room is gone.
    EXPECT_EQ(pair.rooms.rooms(), 2u);
    EXPECT_EQ(pair.rooms.clients(), 3u);
    pair.rooms.expire(20 + limits.idleSeconds + 1, out);
    EXPECT_EQ(pair.rooms.rooms(), 1u);
    pair.rooms.expire(limits.waitingSeconds + 1, out);
    EXPECT_EQ(pair.rooms.rooms(), 0u);
    EXPECT_EQ(pair.rooms.clients(), 0u);
    for (const auto& o : out) EXPECT_TRUE(o.close);
}

}  // namespace
}  // namespace ka
