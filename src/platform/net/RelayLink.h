/*
 * Declares a relay line that owns a libwebsockets context with one client socket. Outgoing
 * messages wait in a queue and leave one per writeable callback, while incoming pieces are joined
 * into a whole message before it is passed on. The line makes progress only while it is being
 * serviced.
 */
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include "platform/net/RelayProtocolLink.h"

struct lws;
struct lws_context;

namespace ka {

// A line through knockabout-relay on the desktop: one WebSocket to the relay by libwebsockets.
class RelayLink : public RelayProtocolLink {
public:
    static std::unique_ptr<NetLink> open(const std::string& host, std::uint16_t port, const std::string& room,
                                         const NetConditions& conditions, std::string& error);
    ~RelayLink() override;

    std::uint64_t bytesSent() const override { return bytesSent_; }
    std::uint64_t bytesReceived() const override { return bytesReceived_; }

    // libwebsockets calls back here.
    static int callback(lws* wsi, int reason, void* user, void* in, std::size_t length);

protected:
    void pump(int waitMs) override;
    void transmit(std::span<const std::uint8_t> bytes) override;
    void hangUp() override;

private:
    RelayLink(const NetConditions& conditions, const std::string& room);
    void queue(std::span<const std::uint8_t> bytes, bool binary);
    int writeNext();

    struct Frame {
        std::vector<unsigned char> bytes;  // with the room libwebsockets wants in front
        bool binary = true;
    };
    lws_context* context_ = nullptr;
    // Belongs to the context. Null until connecting starts and again once the connection has
    // failed or closed, which queue() and hangUp() test before touching it.
    lws* wsi_ = nullptr;
    std::deque<Frame> outbox_;
    std::vector<std::uint8_t> partial_;
    // Holds for the current message only; its first fragment resets it.
    bool tooLong_ = false;
    bool hangingUp_ = false;
    std::uint64_t bytesSent_ = 0;
    std::uint64_t bytesReceived_ = 0;
};

}  // namespace ka
