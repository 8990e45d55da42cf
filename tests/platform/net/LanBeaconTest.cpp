/*
 * Tests the announcement packet by itself first, then the beacons that send and hear it over real
 * UDP sockets on this machine. Everything runs on one thread, so packets move only while a test
 * keeps calling service(), and the loops do that until a goal or a time limit is reached. Each
 * beacon test asks for a free port of its own, which keeps other programs' packets out of the
 * counts.
 */
#include <gtest/gtest.h>
#include "platform/net/FreeUdpPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <string>
#include <vector>
#include "platform/net/LanAnnouncement.h"
#include "platform/net/LanBeacon.h"
#include "platform/net/NetLink.h"

namespace ka {
namespace {

using Bytes = std::vector<std::uint8_t>;

using test::freeUdpPort;

// Whatever bytes anyone on the network may send to the port.
void sendRaw(std::uint16_t port, const Bytes& bytes) {
    // Goes around LanBeacon with a plain socket, so a test can send bytes that no beacon would.
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    sendto(s, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    close(s);
}

LanAnnouncement game(std::uint32_t id, std::uint16_t port, std::string name) { return {id, port, std::move(name)}; }

TEST(LanAnnouncementTest, OnlyAWholeWellFormedAnnouncementIsTaken) {
    LanAnnouncement sent = game(0xA1B2C3D4, 40100, "den");
    Bytes good = sent.write();
    ASSERT_EQ(good.size(), LanAnnouncement::kFixedBytes + 3);
    LanAnnouncement read;
    ASSERT_TRUE(LanAnnouncement::parse(good, read));
    EXPECT_EQ(read.gameId, sent.gameId);
    EXPECT_EQ(read.port, 40100);
    EXPECT_EQ(read.name, "den");

    // Changes one byte of a good packet, so a refusal can have only that cause. The places used
    // below are 0 for the mark, 4 for the version, 9 and 10 for the port, 11 for the name's length
    // and 12 onwards for the name.
    auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    Bytes longer = good;
    longer.push_back('x');
    Bytes shorter(good.begin(), good.end() - 1);
    Bytes tooLong = game(1, 1, std::string(32, 'n')).write();
    // The length byte and the added character agree on 33, so only the limit of 32 can refuse this
    // packet, not a mismatch in size.
    tooLong[11] = 33;
    tooLong.push_back('n');
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case refused[] = {
        {"empty", {}},
        {"the fixed part only", Bytes(good.begin(), good.begin() + LanAnnouncement::kFixedBytes)},
        {"another mark", changed(0, 'X')},
        {"another version", changed(4, 2)},
        {"port 0", [&] { Bytes b = changed(9, 0); b[10] = 0; return b; }()},
        {"a name length of 0", changed(11, 0)},
        {"a byte more than the name", longer},
        {"a byte less than the name", shorter},
        {"a control character in the name", changed(12, '\n')},
        {"a byte beyond ASCII in the name", changed(13, 0xC3)},
        {"a name longer than 32", tooLong},
    };
    for (const Case& c : refused) {
        // Filled beforehand to show that a refused packet leaves the caller's name as it was.
        LanAnnouncement out = game(7, 7, "kept");
        EXPECT_FALSE(LanAnnouncement::parse(c.bytes, out)) << c.what;
        EXPECT_EQ(out.name, "kept") << c.what;
    }
    // What is sent keeps to the rules: printable, 32 characters at most, never empty.
    EXPECT_EQ(LanAnnouncement::sendableName("den\x1b[2J"), "den[2J");
    EXPECT_EQ(LanAnnouncement::sendableName(std::string(40, 'a')), std::string(32, 'a'));
    EXPECT_EQ(LanAnnouncement::sendableName("\x01"), "Knockabout");
}

TEST(LanBeaconTest, AListenerHearsTheGamesAnnouncedAndCountsWhatIsNoAnnouncement) {
    std::uint16_t port = freeUdpPort();
    std::string error;
    std::unique_ptr<LanBeacon> listener = LanBeacon::listen(port, error);
    ASSERT_TRUE(listener) << error;
    // A second game of this machine listens on the same port.
    std::unique_ptr<LanBeacon> second = LanBeacon::listen(port, error);
    ASSERT_TRUE(second) << error;
    std::unique_ptr<LanBeacon> den = LanBeacon::announce(game(1, 40100, "den"), port, error);
    std::unique_ptr<LanBeacon> attic = LanBeacon::announce(game(2, 40200, "attic"), port, error);
    ASSERT_TRUE(den && attic) << error;
    // Two packets that are no announcement: one of the wrong content, and one that breaks off
    // after five bytes.
    sendRaw(port, Bytes(200, 'K'));
    sendRaw(port, {'K', 'N', 'K', 'B', 1});
    auto heard = [&](const LanBeacon& beacon) {
        return beacon.heard().size() == 2;
    };
    // Ends as soon as both listeners know both games; the 3 seconds are only the limit for a slow
    // machine.
    for (double until = NetLink::nowMs() + 3000; NetLink::nowMs() < until && !(heard(*listener) && heard(*second));) {
        den->service();
        attic->service();
        listener->service();
        second->service();
        usleep(2000);
    }
    for (const LanBeacon* beacon : {listener.get(), second.get()}) {
        ASSERT_EQ(beacon->heard().size(), 2u);
        for (const LanBeacon::Heard& h : beacon->heard()) {
            EXPECT_EQ(h.address, "127.0.0.1") << h.game.name;
            EXPECT_EQ(h.game.port, h.game.name == "den" ? 40100 : 40200);
        }
    }
    // A packet to one address reaches one of the games listening on the port.
    EXPECT_EQ(listener->badPackets() + second->badPackets(), 2u);

    // Announced again and again, a game stays one line; one that stops is forgotten.
    attic.reset();
    // Runs past the forgetting time with 600 ms to spare. Den goes on announcing and must stay,
    // while the silent attic must drop out. The second listener is not serviced here, so only the
    // first is checked.
    for (double until = NetLink::nowMs() + LanBeacon::kForgetMs + 600; NetLink::nowMs() < until;) {
        den->service();
        listener->service();
        usleep(5000);
    }
    ASSERT_EQ(listener->heard().size(), 1u);
    EXPECT_EQ(listener->heard().front().game.name, "den");
}

TEST(LanBeaconTest, TheListKeepsTheGamesHeardLastAndNoMore) {
    std::uint16_t port = freeUdpPort();
    std::string error;
    std::unique_ptr<LanBeacon> listener = LanBeacon::listen(port, error);
    ASSERT_TRUE(listener) << error;
    // Four games more than the list holds, with ids in the order of sending.
    for (std::uint32_t id = 1; id <= LanBeacon::kMostGames + 4; ++id) {
        sendRaw(port, game(id, static_cast<std::uint16_t>(40000 + id), "g" + std::to_string(id)).write());
    }
    // Runs its full time: the list is already full before the last four packets are read, so
    // stopping at that size would miss them.
    for (double until = NetLink::nowMs() + 500; NetLink::nowMs() < until;) {
        listener->service();
        usleep(2000);
    }
    ASSERT_EQ(listener->heard().size(), LanBeacon::kMostGames);
    EXPECT_EQ(listener->heard().front().game.name, "g" + std::to_string(LanBeacon::kMostGames + 4));
    // The newest stands first. The four surplus games push out g1 to g4, so the oldest one left is
    // g5 whatever the list's size is.
    EXPECT_EQ(listener->heard().back().game.name, "g5");
}

}  // namespace
}  // namespace ka
