#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include "platform/net/NetLink.h"

struct lws;
struct lws_context;

namespace ka {

// A line through knockabout-relay: one WebSocket to the relay, which pairs two players by a room
// code and passes each one's packets (binary messages) to the other. Before the pairing the two
// speak in text: "host" (the relay answers "room CODE"), "join CODE"; "paired" when both are in,
// "gone" when the other has left, "error WHY" before the relay closes the line.
class RelayLink : public NetLink {
public:
    // The protocol name both ends agree on.
    static constexpr const char* kProtocol = "knockabout-relay";

    static std::unique_ptr<NetLink> open(const std::string& host, std::uint16_t port, const std::string& room,
                                         const NetConditions& conditions, std::string& error);
    ~RelayLink() override;

    std::uint16_t port() const override { return 0; }
    std::uint64_t bytesSent() const override { return bytesSent_; }
    std::uint64_t bytesReceived() const override { return bytesReceived_; }

    // libwebsockets calls back here.
    static int callback(lws* wsi, int reason, void* user, void* in, std::size_t length);

protected:
    void pump(int waitMs) override;
    void transmit(std::span<const std::uint8_t> bytes) override;
    void hangUp() override;

private:
    RelayLink(const NetConditions& conditions, std::string request);
    void queue(std::span<const std::uint8_t> bytes, bool binary);
    void heard(const std::string& text);
    int writeNext();

    struct Frame {
        std::vector<unsigned char> bytes;  // with the room libwebsockets wants in front
        bool binary = true;
    };
    lws_context* context_ = nullptr;
    lws* wsi_ = nullptr;
    std::string request_;
    std::deque<Frame> outbox_;
    std::vector<std::uint8_t> partial_;
    bool hangingUp_ = false;
    std::uint64_t bytesSent_ = 0;
    std::uint64_t bytesReceived_ = 0;
};

}  // namespace ka
