#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "platform/net/RelayProtocolLink.h"

namespace ka {

// A line through knockabout-relay in a browser page: the browser's own WebSocket
// (web/relay_socket.js). Nothing can wait in a page (nothing arrives while a frame runs), so the
// socket's events queue up on the page's side and the game takes them in at each service(); a
// message larger than the game allows is counted there and never copied in, and the queue is
// bounded too.
class BrowserRelayLink : public RelayProtocolLink {
public:
    // Events kept between two frames; more are dropped and counted as refused.
    static constexpr int kMaxQueuedEvents = 256;

    static std::unique_ptr<NetLink> open(const std::string& host, std::uint16_t port, const std::string& room,
                                         const NetConditions& conditions, std::string& error);
    ~BrowserRelayLink() override;

    std::uint64_t bytesSent() const override { return bytesSent_; }
    std::uint64_t bytesReceived() const override { return bytesReceived_; }

protected:
    void pump(int waitMs) override;
    void transmit(std::span<const std::uint8_t> bytes) override;
    void hangUp() override;
    bool sendsBeforeClosing() const override { return true; }

private:
    BrowserRelayLink(const NetConditions& conditions, const std::string& room);

    int socket_ = 0;
    bool opened_ = false;
    std::vector<std::uint8_t> message_;
    std::uint64_t bytesSent_ = 0;
    std::uint64_t bytesReceived_ = 0;
};

}  // namespace ka
