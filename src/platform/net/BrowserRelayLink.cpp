/*
 * Carries the relay protocol over a socket that the page's script owns, reached through four C
 * functions and an integer handle. open() builds the link and asks for the socket; pump() then
 * drains the queued events, answers the opening with the request text, and passes text to heard()
 * and binary to arrived(). A handle of 0 means no socket, which is what every method here checks
 * before using it.
 */
#include "platform/net/BrowserRelayLink.h"

#include "platform/net/NetAddress.h"

// web/relay_socket.js
extern "C" {
int ka_relay_open(const char* url, const char* protocol, int maxBytes, int maxQueued);
int ka_relay_next(int socket, std::uint8_t* buffer, int capacity, int* length);
int ka_relay_send(int socket, const std::uint8_t* bytes, int length, int binary);
void ka_relay_close(int socket);
}

namespace ka {
namespace {

// What ka_relay_next hands over; 0 when nothing waits.
enum Event { kNone = 0, kOpen = 1, kText = 2, kBinary = 3, kRefused = 4, kClosed = 5 };

}  // namespace

// The buffer is sized once, to the same limit that open() gives the page, so a message the page
// lets through fits.
BrowserRelayLink::BrowserRelayLink(const NetConditions& conditions, const std::string& room)
    : RelayProtocolLink(conditions, room), message_(kMaxMessageBytes) {}

BrowserRelayLink::~BrowserRelayLink() {
    if (socket_) ka_relay_close(socket_);
}

std::unique_ptr<NetLink> BrowserRelayLink::open(const std::string& host, std::uint16_t port, const std::string& room,
                                                const NetConditions& conditions, std::string& error) {
    // The address goes into a URL: a host name or address and a number, nothing else.
    if (!NetAddress::validHost(host)) {
        error = "'" + host + "' is not a relay's host name";
        return nullptr;
    }
    std::unique_ptr<BrowserRelayLink> link(new BrowserRelayLink(conditions, room));
    std::string url = "ws://" + host + ":" + std::to_string(port) + "/";
    link->socket_ = ka_relay_open(url.c_str(), kProtocol, static_cast<int>(kMaxMessageBytes), kMaxQueuedEvents);
    // On this return the link is destroyed with its handle still 0, so the destructor closes
    // nothing.
    if (!link->socket_) {
        error = "this browser cannot open a line to the relay at " + host + ":" + std::to_string(port);
        return nullptr;
    }
    return link;
}

void BrowserRelayLink::pump(int) {
    // Waiting is not possible here: what arrived since the last frame is all there is.
    int length = 0;
    // Tested again after each event: if a handler below ends in hangUp(), the loop stops instead
    // of asking with a handle of 0.
    while (socket_) {
        int event = ka_relay_next(socket_, message_.data(), static_cast<int>(message_.size()), &length);
        if (event == kNone) return;
        std::span<const std::uint8_t> bytes(message_.data(), static_cast<std::size_t>(length));
        switch (event) {
            case kOpen: {
                // Kept for kClosed, where it tells a line that was lost from one that never came
                // up.
                opened_ = true;
                const std::string& words = request();
                ka_relay_send(socket_, reinterpret_cast<const std::uint8_t*>(words.data()), static_cast<int>(words.size()), 0);
                break;
            }
            case kText:
                bytesReceived_ += bytes.size();
                heard({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
                break;
            case kBinary:
                bytesReceived_ += bytes.size();
                // Binary that comes before the link is connected counts as received but goes no
                // further.
                if (state() == State::Connected) arrived(bytes);
                break;
            case kRefused: refused(); break;
            case kClosed:
                ka_relay_close(socket_);
                // Cleared before closed() runs, so that a hangUp() from there finds nothing left
                // to close.
                socket_ = 0;
                closed(opened_ ? "the relay closed the line" : "the relay cannot be reached");
                return;
        }
    }
}

void BrowserRelayLink::transmit(std::span<const std::uint8_t> bytes) {
    if (socket_ && ka_relay_send(socket_, bytes.data(), static_cast<int>(bytes.size()), 1)) bytesSent_ += bytes.size();
}

void BrowserRelayLink::hangUp() {
    if (!socket_) return;
    ka_relay_close(socket_);
    socket_ = 0;
}

}  // namespace ka
