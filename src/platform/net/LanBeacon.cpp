/*
 * Makes hosted games known on the local network and collects those that others announce. One class
 * plays both parts: a beacon with a packet sends it, one with an empty packet listens, and
 * service(), which has to be called regularly, chooses by that. Packets that pass
 * LanAnnouncement::parse() go through take(), which keeps one entry for each game in heard_, the
 * latest heard first.
 */
#include "platform/net/LanBeacon.h"

#include <algorithm>
#include <enet/enet.h>
#include "platform/net/EnetLink.h"
#include "platform/net/LocalAddresses.h"
#include "platform/net/NetLink.h"

namespace ka {
namespace {

std::uint16_t portOr(std::uint16_t port) { return port == 0 ? LanBeacon::kPort : port; }

// Non-blocking; shared by every game of this machine that listens on the port.
ENetSocket openSocket(std::string& error) {
    if (!EnetLink::ready()) {
        error = "the network cannot be started";
        return ENET_SOCKET_NULL;
    }
    ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket == ENET_SOCKET_NULL) {
        error = "no socket can be opened";
        return socket;
    }
    // With this a receive returns 0 when nothing waits, which is how the loop in receive() ends.
    enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
    // Has to be set before listen() binds the socket, or a second listener on this machine could
    // be refused the port.
    enet_socket_set_option(socket, ENET_SOCKOPT_REUSEADDR, 1);
    enet_socket_set_option(socket, ENET_SOCKOPT_BROADCAST, 1);
    return socket;
}

std::string addressText(const ENetAddress& address) {
    char text[64] = "";
    // Empty on failure, which take() treats as an unknown sender and ignores.
    return enet_address_get_host_ip(&address, text, sizeof text) == 0 ? std::string(text) : std::string();
}

}  // namespace

LanBeacon::LanBeacon(int socket, std::uint16_t beaconPort, std::vector<std::uint8_t> packet)
    : socket_(socket), beaconPort_(beaconPort), packet_(std::move(packet)) {}

LanBeacon::~LanBeacon() { enet_socket_destroy(socket_); }

std::unique_ptr<LanBeacon> LanBeacon::announce(const LanAnnouncement& game, std::uint16_t beaconPort, std::string& error) {
    ENetSocket socket = openSocket(error);
    if (socket == ENET_SOCKET_NULL) return nullptr;
    // The bytes are written once here, so later changes to the game do not show in what is sent.
    // The socket is not bound, as listeners take the game's port from the packet.
    return std::unique_ptr<LanBeacon>(new LanBeacon(socket, portOr(beaconPort), game.write()));
}

std::unique_ptr<LanBeacon> LanBeacon::listen(std::uint16_t beaconPort, std::string& error) {
    ENetSocket socket = openSocket(error);
    if (socket == ENET_SOCKET_NULL) return nullptr;
    ENetAddress any{};
    any.host = ENET_HOST_ANY;
    any.port = portOr(beaconPort);
    if (enet_socket_bind(socket, &any) != 0) {
        enet_socket_destroy(socket);
        error = "port " + std::to_string(any.port) + " cannot be opened";
        return nullptr;
    }
    // The empty packet marks this beacon as a listener for service().
    return std::unique_ptr<LanBeacon>(new LanBeacon(socket, any.port, {}));
}

void LanBeacon::service() {
    double now = NetLink::nowMs();
    if (packet_.empty()) {
        receive(now);
    } else if (now - lastSentMs_ >= kEveryMs) {
        send(now);
    }
}

void LanBeacon::send(double now) {
    // Stamped whether or not a send succeeds, so a network that is down is tried again only after
    // kEveryMs.
    lastSentMs_ = now;
    // The general broadcast may leave through one interface only, so each interface's own
    // broadcast address is added below; the loopback one is for listeners on this machine.
    std::vector<std::string> targets{"255.255.255.255", "127.255.255.255"};
    for (const LocalAddresses::Address& local : LocalAddresses::list()) {
        if (!local.broadcast.empty()) targets.push_back(local.broadcast);
    }
    ENetBuffer buffer{};
    buffer.data = packet_.data();
    buffer.dataLength = packet_.size();
    for (const std::string& target : targets) {
        ENetAddress address{};
        if (enet_address_set_host_ip(&address, target.c_str()) != 0) continue;
        address.port = beaconPort_;
        // A network that is down refuses; the others still get it.
        enet_socket_send(socket_, &address, &buffer, 1);
    }
}

void LanBeacon::receive(double now) {
    // One byte more than an announcement can be, so that a longer packet shows as one.
    std::uint8_t bytes[LanAnnouncement::kMostBytes + 1];
    // Bounds the work of one call. Malformed packets count towards the limit too, and what is left
    // waits in the socket for the next call.
    for (int taken = 0; taken < kMostPacketsAService; ++taken) {
        ENetBuffer buffer{};
        buffer.data = bytes;
        buffer.dataLength = sizeof bytes;
        ENetAddress from{};
        int length = enet_socket_receive(socket_, &from, &buffer, 1);
        if (length == 0) break;
        LanAnnouncement game;
        if (length < 0 || !LanAnnouncement::parse({bytes, static_cast<std::size_t>(length)}, game)) {
            // ENet reports a packet larger than the buffer as an error: counted, not read.
            ++badPackets_;
            continue;
        }
        take(game, addressText(from), now);
    }
    // Runs even when nothing arrived, so games that fell silent still leave the list.
    std::erase_if(heard_, [now](const Heard& h) { return now - h.lastHeardMs > kForgetMs; });
}

void LanBeacon::take(const LanAnnouncement& game, std::string address, double now) {
    if (address.empty()) return;
    auto same = std::find_if(heard_.begin(), heard_.end(), [&](const Heard& h) {
        return h.game.gameId == game.gameId && h.game.port == game.port && h.game.name == game.name;
    });
    Heard entry{game, std::move(address), now};
    if (same != heard_.end()) {
        // One game heard through several of its machine's addresses: the loopback's is sure to
        // reach it from here, any other is as good as the first heard.
        if (!entry.address.starts_with("127.")) entry.address = same->address;
        // Erased only after its address could be taken over, since same is invalid from here on. A
        // game heard on a network address, then on loopback, then on the network again thus keeps
        // the loopback address.
        heard_.erase(same);
    } else if (heard_.size() == kMostGames) {
        // Each hearing moves a game to the front, so the last entry is the one unheard for
        // longest.
        heard_.pop_back();
    }
    heard_.insert(heard_.begin(), std::move(entry));
}

}  // namespace ka
