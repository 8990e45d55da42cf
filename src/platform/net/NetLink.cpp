#include "platform/net/NetLink.h"

#include <chrono>
#include <limits>
#ifdef __EMSCRIPTEN__
#include "platform/net/BrowserRelayLink.h"
#else
#include "platform/net/EnetLink.h"
#include "platform/net/RelayLink.h"
#endif

namespace ka {

NetLink::NetLink(const NetConditions& conditions, std::uint64_t lineSeed)
    : line_(conditions, lineSeed), simulated_(!conditions.perfect()) {}

#ifdef __EMSCRIPTEN__

// A page can send no UDP: its games go through the relay.
std::unique_ptr<NetLink> NetLink::listen(std::uint16_t, const NetConditions&, std::string& error) {
    error = "a browser page plays online through the relay only";
    return nullptr;
}

std::unique_ptr<NetLink> NetLink::connect(const std::string&, std::uint16_t, const NetConditions&, std::string& error) {
    error = "a browser page plays online through the relay only";
    return nullptr;
}

#else

std::unique_ptr<NetLink> NetLink::listen(std::uint16_t port, const NetConditions& conditions, std::string& error) {
    return EnetLink::listen(port, conditions, error);
}

std::unique_ptr<NetLink> NetLink::connect(const std::string& host, std::uint16_t port, const NetConditions& conditions,
                                          std::string& error) {
    return EnetLink::connect(host, port, conditions, error);
}

#endif

std::unique_ptr<NetLink> NetLink::viaRelay(const std::string& host, std::uint16_t port, const std::string& room,
                                           const NetConditions& conditions, std::string& error) {
#ifdef __EMSCRIPTEN__
    return BrowserRelayLink::open(host, port, room, conditions, error);
#else
    return RelayLink::open(host, port, room, conditions, error);
#endif
}

double NetLink::nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void NetLink::release() {
    if (!simulated_ || state_ != State::Connected) return;
    for (const std::vector<std::uint8_t>& bytes : line_.due(nowMs())) transmit(bytes);
}

void NetLink::service(int waitMs) {
    if (state_ == State::Closed) return;
    release();
    pump(waitMs);
    release();
}

void NetLink::send(std::span<const std::uint8_t> bytes) {
    if (state_ != State::Connected || bytes.size() > kMaxPacketBytes) return;
    if (!simulated_) {
        transmit(bytes);
        return;
    }
    line_.push(bytes, nowMs());
    release();
}

void NetLink::arrived(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxPacketBytes) {
        refused();
        return;
    }
    inbox_.emplace_back(bytes.begin(), bytes.end());
}

bool NetLink::receive(std::vector<std::uint8_t>& bytes) {
    if (inbox_.empty()) return false;
    bytes = std::move(inbox_.front());
    inbox_.pop_front();
    return true;
}

void NetLink::close() {
    if (state_ == State::Connected && sendsBeforeClosing()) {
        // What the simulated line holds goes at once: there is no waiting for it.
        if (simulated_) {
            for (const std::vector<std::uint8_t>& bytes : line_.due(std::numeric_limits<double>::infinity())) transmit(bytes);
        }
    } else if (state_ == State::Connected) {
        // What the simulated line holds goes first, as it would on a real line. Then the peer
        // gets a moment to take the last packets in: a line may drop what a peer has not taken
        // yet once it hears the goodbye.
        for (double until = nowMs() + 3000; simulated_ && !line_.empty() && nowMs() < until;) service(1);
        for (double until = nowMs() + kLastWordsMs; state_ == State::Connected && nowMs() < until;) service(5);
    }
    inbox_.clear();
    if (state_ != State::Closed) hangUp();
    state_ = State::Closed;
}

}  // namespace ka
