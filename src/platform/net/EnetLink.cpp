/*
 * Runs a link over an ENet host that has room for one peer. listen() starts without a peer and
 * takes the one that connects, while connect() starts with the peer it is calling; the link owns
 * the host from its constructor to its destructor. pump() turns ENet's events into connected(),
 * arrived() and closed(), and transmit() queues packets for the current peer, dropping them while
 * there is none.
 */
#include "platform/net/EnetLink.h"

#include <enet/enet.h>
#include <mutex>

namespace ka {
namespace {

std::string addressName(const ENetAddress& address) {
    char text[64] = "?";
    enet_address_get_host_ip(&address, text, sizeof text);
    return std::string(text) + ":" + std::to_string(address.port);
}

// A second joiner finds no room: the host keeps one peer.
constexpr std::size_t kPeers = 1;
constexpr std::size_t kChannels = 1;

}  // namespace

bool EnetLink::ready() {
    // The first result stands for the whole run: after a failed start, later calls return false
    // without trying again.
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = enet_initialize() == 0; });
    return ready;
}

EnetLink::EnetLink(ENetHost* host, ENetPeer* peer, const NetConditions& conditions)
    : NetLink(conditions, host->address.port), host_(host), peer_(peer) {
    // What a peer may send at once is bounded here, before anything is read.
    host_->maximumPacketSize = kMaxPacketBytes;
}

EnetLink::~EnetLink() { enet_host_destroy(host_); }

std::unique_ptr<NetLink> EnetLink::listen(std::uint16_t port, const NetConditions& conditions, std::string& error) {
    if (!ready()) {
        error = "the network cannot be started";
        return nullptr;
    }
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    // The two zeros set no bandwidth limit in either direction.
    ENetHost* host = enet_host_create(&address, kPeers, kChannels, 0, 0);
    if (!host) {
        error = "port " + std::to_string(port) + " cannot be opened (in use?)";
        return nullptr;
    }
    return std::unique_ptr<NetLink>(new EnetLink(host, nullptr, conditions));
}

std::unique_ptr<NetLink> EnetLink::connect(const std::string& hostName, std::uint16_t port, const NetConditions& conditions,
                                           std::string& error) {
    if (!ready()) {
        error = "the network cannot be started";
        return nullptr;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) {
        error = "no address is known for '" + hostName + "'";
        return nullptr;
    }
    address.port = port;
    ENetHost* host = enet_host_create(nullptr, kPeers, kChannels, 0, 0);
    if (!host) {
        error = "no local port can be opened";
        return nullptr;
    }
    // This only starts the handshake; the link counts as connected once pump() sees the CONNECT
    // event.
    ENetPeer* peer = enet_host_connect(host, &address, kChannels, 0);
    if (!peer) {
        // No link owns the host yet, so it has to be destroyed by hand here.
        enet_host_destroy(host);
        error = "cannot connect to " + hostName;
        return nullptr;
    }
    return std::unique_ptr<NetLink>(new EnetLink(host, peer, conditions));
}

std::uint16_t EnetLink::port() const { return host_->address.port; }
std::uint64_t EnetLink::bytesSent() const { return host_->totalSentData; }
std::uint64_t EnetLink::bytesReceived() const { return host_->totalReceivedData; }

void EnetLink::pump(int waitMs) {
    ENetEvent event;
    int wait = waitMs;
    while (enet_host_service(host_, &event, static_cast<enet_uint32>(wait)) > 0) {
        // Only the first call may wait. Whatever else is ready is then taken at once, so a busy
        // line does not add a wait for each event.
        wait = 0;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // For a joiner the event carries the peer already stored by connect(), so it
                // passes this test.
                if (peer_ && event.peer != peer_) {
                    enet_peer_reset(event.peer);
                    break;
                }
                peer_ = event.peer;
                // Silence is judged by the game (it knows what it waits for); ENet only gives up
                // on a peer that answers nothing for long.
                enet_peer_timeout(event.peer, 0, 10000, 20000);
                connected(addressName(event.peer->address));
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                // arrived() gets a view into the packet, which is destroyed right after, so the
                // bytes cannot be used later without a copy. Packets from another peer are
                // destroyed too.
                if (event.peer == peer_) arrived({event.packet->data, event.packet->dataLength});
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (event.peer == peer_) {
                    // Cleared before closed(), so that a transmit() or hangUp() from there does
                    // nothing.
                    peer_ = nullptr;
                    closed("the other side closed the line");
                    return;
                }
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    // Sends what the handlers queued during this call now, not at the next service.
    enet_host_flush(host_);
}

void EnetLink::transmit(std::span<const std::uint8_t> bytes) {
    if (!peer_) return;
    // Unsequenced packets are neither resent nor put in order, so a lost or late one holds up
    // nothing behind it.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_UNSEQUENCED);
    // ENet takes over the packet only when the send succeeds; otherwise it is still ours to
    // destroy.
    if (packet && enet_peer_send(peer_, 0, packet) != 0) enet_packet_destroy(packet);
}

void EnetLink::hangUp() {
    if (!peer_ || state() != State::Connected) return;
    // This only queues the request. The loop below services the host so that it goes out, and
    // waits up to a second for the DISCONNECT event that confirms it.
    enet_peer_disconnect(peer_, 0);
    ENetEvent event;
    for (double until = nowMs() + 1000; nowMs() < until;) {
        if (enet_host_service(host_, &event, 10) <= 0) continue;
        // Data that still arrives is thrown away, but each packet has to be freed.
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
    }
    // If the second ran out unanswered, this drops the peer without further notice.
    enet_peer_reset(peer_);
    peer_ = nullptr;
}

}  // namespace ka
