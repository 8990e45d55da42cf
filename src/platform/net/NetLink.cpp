#include "platform/net/NetLink.h"

#include <enet/enet.h>
#include <chrono>
#include <mutex>

namespace ka {
namespace {

// ENet is set up once for the program, at the first line opened.
bool enetReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = enet_initialize() == 0; });
    return ready;
}

std::string addressName(const ENetAddress& address) {
    char text[64] = "?";
    enet_address_get_host_ip(&address, text, sizeof text);
    return std::string(text) + ":" + std::to_string(address.port);
}

// A second joiner finds no room: the host keeps one peer.
constexpr std::size_t kPeers = 1;
constexpr std::size_t kChannels = 1;

}  // namespace

struct NetLink::Enet {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    ~Enet() {
        if (host) enet_host_destroy(host);
    }
};

NetLink::NetLink(std::unique_ptr<Enet> enet, const NetConditions& conditions)
    : enet_(std::move(enet)), line_(conditions, enet_->host->address.port), simulated_(!conditions.perfect()) {
    // What a peer may send at once is bounded here, before anything is read.
    enet_->host->maximumPacketSize = kMaxPacketBytes;
}

NetLink::~NetLink() = default;

std::unique_ptr<NetLink> NetLink::listen(std::uint16_t port, const NetConditions& conditions, std::string& error) {
    if (!enetReady()) {
        error = "the network cannot be started";
        return nullptr;
    }
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    auto enet = std::make_unique<Enet>();
    enet->host = enet_host_create(&address, kPeers, kChannels, 0, 0);
    if (!enet->host) {
        error = "port " + std::to_string(port) + " cannot be opened (in use?)";
        return nullptr;
    }
    return std::unique_ptr<NetLink>(new NetLink(std::move(enet), conditions));
}

std::unique_ptr<NetLink> NetLink::connect(const std::string& hostName, std::uint16_t port, const NetConditions& conditions,
                                          std::string& error) {
    if (!enetReady()) {
        error = "the network cannot be started";
        return nullptr;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) {
        error = "no address is known for '" + hostName + "'";
        return nullptr;
    }
    address.port = port;
    auto enet = std::make_unique<Enet>();
    enet->host = enet_host_create(nullptr, kPeers, kChannels, 0, 0);
    if (!enet->host) {
        error = "no local port can be opened";
        return nullptr;
    }
    enet->peer = enet_host_connect(enet->host, &address, kChannels, 0);
    if (!enet->peer) {
        error = "cannot connect to " + hostName;
        return nullptr;
    }
    return std::unique_ptr<NetLink>(new NetLink(std::move(enet), conditions));
}

std::uint16_t NetLink::port() const { return enet_->host->address.port; }

double NetLink::nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void NetLink::release() {
    if (!simulated_ || !enet_->peer || state_ != State::Connected) return;
    for (const std::vector<std::uint8_t>& bytes : line_.due(nowMs())) {
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_UNSEQUENCED);
        if (packet && enet_peer_send(enet_->peer, 0, packet) != 0) enet_packet_destroy(packet);
    }
}

void NetLink::service(int waitMs) {
    if (state_ == State::Closed) return;
    release();
    ENetEvent event;
    int wait = waitMs;
    while (enet_host_service(enet_->host, &event, static_cast<enet_uint32>(wait)) > 0) {
        wait = 0;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                if (enet_->peer && event.peer != enet_->peer) {
                    enet_peer_reset(event.peer);
                    break;
                }
                enet_->peer = event.peer;
                state_ = State::Connected;
                peerName_ = addressName(event.peer->address);
                // Silence is judged by the game (it knows what it waits for); ENet only gives up
                // on a peer that answers nothing for long.
                enet_peer_timeout(event.peer, 0, 10000, 20000);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                if (event.peer == enet_->peer && event.packet->dataLength <= kMaxPacketBytes) {
                    inbox_.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
                }
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (event.peer == enet_->peer) {
                    state_ = State::Closed;
                    enet_->peer = nullptr;
                    return;
                }
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    release();
    enet_host_flush(enet_->host);
}

void NetLink::send(std::span<const std::uint8_t> bytes) {
    if (state_ != State::Connected || bytes.size() > kMaxPacketBytes) return;
    if (simulated_) {
        line_.push(bytes, nowMs());
        release();
        return;
    }
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_UNSEQUENCED);
    if (packet && enet_peer_send(enet_->peer, 0, packet) != 0) enet_packet_destroy(packet);
}

bool NetLink::receive(std::vector<std::uint8_t>& bytes) {
    if (inbox_.empty()) return false;
    bytes = std::move(inbox_.front());
    inbox_.pop_front();
    return true;
}

void NetLink::close() {
    if (state_ != State::Connected || !enet_->peer) {
        state_ = State::Closed;
        return;
    }
    // What the simulated line holds goes first, as it would on a real line. Then the peer gets a
    // moment to take the last packets in: ENet drops what a peer has not taken yet once it
    // hears the goodbye.
    for (double until = nowMs() + 3000; simulated_ && !line_.empty() && nowMs() < until;) service(1);
    for (double until = nowMs() + kLastWordsMs; state_ == State::Connected && nowMs() < until;) service(5);
    inbox_.clear();
    // The peer may have said goodbye first.
    if (state_ != State::Connected || !enet_->peer) {
        state_ = State::Closed;
        return;
    }
    enet_peer_disconnect(enet_->peer, 0);
    ENetEvent event;
    for (double until = nowMs() + 1000; nowMs() < until;) {
        if (enet_host_service(enet_->host, &event, 10) <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
    }
    if (enet_->peer) enet_peer_reset(enet_->peer);
    enet_->peer = nullptr;
    state_ = State::Closed;
}

std::uint64_t NetLink::bytesSent() const { return enet_->host->totalSentData; }
std::uint64_t NetLink::bytesReceived() const { return enet_->host->totalReceivedData; }

}  // namespace ka
