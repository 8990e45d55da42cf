/*
 * Runs the menu's online play with a host and a joiner in one process, talking over loopback. Both
 * MenuOnline objects make progress only when service is called, so the tests poll the two in turn
 * until a condition holds. A host waits, is found and joined, and then gives up its connected link
 * and setup through ready; the joiner becomes ready once the host's header has reached it. The
 * remaining tests cover a port already in use and the reading of typed addresses.
 */
#include <gtest/gtest.h>
#include "platform/net/FreeUdpPort.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <sstream>
#include <string>
#include "app/GameRegistries.h"
#include "app/LockstepPacket.h"
#include "app/MenuOnline.h"
#include "app/RunOptions.h"
#include "app/StickRecorder.h"
#include "platform/GameFieldRegistry.h"
#include "platform/net/NetLink.h"

namespace ka {
namespace {

using test::freeUdpPort;

// Services both sides on one thread, since neither can answer the other without its turn. The
// condition is checked after each round and may have effects of its own: callers use it to catch
// the result of ready and to send packets. It returns false when the time runs out, so that the
// caller's assertion can print the news so far.
template <class Done>
bool serviceUntil(MenuOnline& a, MenuOnline& b, Done done, double ms = 5000) {
    for (double until = NetLink::nowMs() + ms; NetLink::nowMs() < until;) {
        a.service();
        b.service();
        if (done()) return true;
        usleep(1000);
    }
    return false;
}

class MenuOnlineTest : public ::testing::Test {
public:
    MenuOnlineTest() {
        GameRegistries::registerAll();
        // Port 0 leaves the choice to the system, so a test reads the real port from the address
        // shown. The free announcement port keeps other runs on the same machine out of the
        // joiner's list; host and joiner share it through these options.
        options.port = 0;
        options.lanPort = freeUdpPort();
    }
    RunOptions options;
    std::ostringstream hostNews, joinNews;
};

TEST_F(MenuOnlineTest, AHostIsFoundOnTheNetworkJoinedAndBothSidesStartFromItsHeader) {
    MenuOnline host(options, GameFieldRegistry::game(), hostNews);
    MenuOnline joiner(options, GameFieldRegistry::game(), joinNews);
    joiner.lookForGames(true);
    host.host({{"map", "13"}, {"weaponB", "4"}});
    ASSERT_EQ(host.status().phase, OnlineLobby::Phase::Waiting) << host.status().problemKey;
    ASSERT_FALSE(host.status().addresses.empty());
    const std::string& shown = host.status().addresses.front();
    // The port is what follows the last colon of the shown address.
    std::string port = shown.substr(shown.rfind(':') + 1);
    EXPECT_NE(hostNews.str().find("hosting on port " + port), std::string::npos) << hostNews.str();

    // The announcement reaches the joiner's list through the loopback, with the game's port.
    ASSERT_TRUE(serviceUntil(host, joiner, [&] { return !joiner.games().empty(); }, 3000)) << joinNews.str();
    EXPECT_EQ(std::to_string(joiner.games().front().port), port);
    EXPECT_EQ(joiner.games().front().address, "127.0.0.1");

    joiner.join("127.0.0.1:" + port);
    std::optional<MenuOnline::Ready> hosted;
    // The result is kept in the very call that yields it: once the host has handed over its link,
    // it is back to Idle, as checked below.
    ASSERT_TRUE(serviceUntil(host, joiner, [&] { return (hosted = host.ready()).has_value(); }));
    EXPECT_TRUE(hosted->host);
    EXPECT_EQ(host.status().phase, OnlineLobby::Phase::Idle);
    // The seed is taken from the host's own result, so that the joiner's can be compared with it
    // later. OnePlayer and OnlineMatch are not among the fields passed to host; the menu adds
    // them.
    const RunSetup expected{hosted->setup.seed, {{"map", "13"}, {"weaponB", "4"}, {"OnePlayer", "false"}, {"OnlineMatch", "true"}}};
    EXPECT_EQ(hosted->setup.fields, expected.fields);

    // The match sends the header until the joiner answers; here the test does.
    LockstepPacket packet;
    packet.type = LockstepPacket::Type::Header;
    std::ostringstream header;
    StickRecorder::writeHeader(header, hosted->setup.seed, hosted->setup.fields);
    packet.header = header.str();
    std::vector<std::uint8_t> bytes;
    packet.write(bytes);
    std::optional<MenuOnline::Ready> joined;
    ASSERT_TRUE(serviceUntil(host, joiner, [&] {
        // The host's menu no longer holds this link, so servicing the menu does not move it and
        // the test has to do so. The header is sent again each round until the joiner has it.
        hosted->link->send(bytes);
        hosted->link->service(1);
        return (joined = joiner.ready()).has_value();
    })) << joinNews.str();
    EXPECT_FALSE(joined->host);
    EXPECT_EQ(joined->setup.seed, expected.seed);
    EXPECT_EQ(joined->setup.fields, expected.fields);
    EXPECT_EQ(joined->link->state(), NetLink::State::Connected);
}

TEST_F(MenuOnlineTest, AHostWhosePortIsTakenOffersAnotherAndWhatIsNoAddressIsRefused) {
    std::string error;
    // This link stays alive to the end of the test, because destroying it would free the port and
    // the host would have nothing to avoid.
    std::unique_ptr<NetLink> taken = NetLink::listen(0, {}, error);
    ASSERT_TRUE(taken) << error;
    options.port = taken->port();
    MenuOnline host(options, GameFieldRegistry::game(), hostNews);
    host.host({});
    ASSERT_EQ(host.status().phase, OnlineLobby::Phase::Waiting) << host.status().problemKey;
    const std::string& shown = host.status().addresses.front();
    EXPECT_NE(shown.substr(shown.rfind(':') + 1), std::to_string(taken->port()));

    MenuOnline joiner(options, GameFieldRegistry::game(), joinNews);
    // The refused ports lie on both sides of the range: 0 is too low and 70000 is over 65535.
    // ':7531' has a port but no host. Each join starts from the failure before it, so the detail
    // has to be replaced every time.
    for (const char* entered : {"", "not an address!", "box:", "box:0", "box:70000", ":7531"}) {
        joiner.join(entered);
        EXPECT_EQ(joiner.status().phase, OnlineLobby::Phase::Failed) << entered;
        EXPECT_EQ(joiner.status().problemKey, "online_error_address") << entered;
        EXPECT_EQ(joiner.status().detail, entered);
    }
    host.cancel();
    EXPECT_EQ(host.status().phase, OnlineLobby::Phase::Idle);
}

TEST(MenuOnlineAddress, TypedAddressesGiveAHostAndAPort) {
    struct Case {
        const char* entered;
        bool read;
        const char* host;
        std::uint16_t port;
    };
    // With no colon the port is the default passed in, 7531. 'den:65536' is one past the largest
    // port, 'den:' names none, and a second colon is refused instead of being taken as part of the
    // host.
    const Case cases[] = {
        {"192.168.1.20", true, "192.168.1.20", 7531}, {"192.168.1.20:40100", true, "192.168.1.20", 40100},
        {"den-pc.local", true, "den-pc.local", 7531}, {"den:1", true, "den", 1},
        {"den:65536", false, "", 0},                   {"den:x", false, "", 0},
        {"den:", false, "", 0},                        {"d en", false, "", 0},
        {"", false, "", 0},                            {"den:80:80", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string host;
        std::uint16_t port = 0;
        EXPECT_EQ(MenuOnline::readAddress(c.entered, 7531, host, port), c.read) << c.entered;
        // Host and port are compared only when the address is accepted; the test sets no rule for
        // what a refusal leaves in them.
        if (c.read) {
            EXPECT_EQ(host, c.host) << c.entered;
            EXPECT_EQ(port, c.port) << c.entered;
        }
    }
}

}  // namespace
}  // namespace ka
