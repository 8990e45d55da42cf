#pragma once
#include <memory>
#include "platform/net/NetLink.h"

struct _ENetHost;
struct _ENetPeer;

namespace ka {

// A line straight over UDP, through ENet: a host keeps room for one peer, a joiner connects.
class EnetLink : public NetLink {
public:
    static std::unique_ptr<NetLink> listen(std::uint16_t port, const NetConditions& conditions, std::string& error);
    static std::unique_ptr<NetLink> connect(const std::string& host, std::uint16_t port, const NetConditions& conditions,
                                            std::string& error);
    ~EnetLink() override;
    // ENet is set up once for the program, at the first socket opened; false when it cannot be.
    static bool ready();

    std::uint16_t port() const override;
    std::uint64_t bytesSent() const override;
    std::uint64_t bytesReceived() const override;

protected:
    void pump(int waitMs) override;
    void transmit(std::span<const std::uint8_t> bytes) override;
    void hangUp() override;

private:
    EnetLink(_ENetHost* host, _ENetPeer* peer, const NetConditions& conditions);

    _ENetHost* host_;
    _ENetPeer* peer_;
};

}  // namespace ka
