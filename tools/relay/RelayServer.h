#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>
#include "relay/RelayRooms.h"

struct lws;
struct lws_context;

namespace ka {

// knockabout-relay's WebSocket server (libwebsockets): accepts clients on one port, hands what
// they say to the rooms, and sends and closes as the rooms say.
class RelayServer {
public:
    RelayServer(RelayRooms::Limits limits, std::uint64_t seed);
    ~RelayServer();

    // Listens on the port of every local address (0: a free one); false when it cannot.
    bool listen(std::uint16_t port, std::string& error);
    std::uint16_t port() const { return port_; }
    // Serves until stop() (from a signal handler too).
    void run();
    void stop() { stopping_ = true; }

    static int callback(lws* wsi, int reason, void* user, void* in, std::size_t length);

private:
    struct Connection {
        lws* wsi = nullptr;
        std::deque<RelayRooms::Outgoing> outbox;
        std::vector<std::uint8_t> partial;
        bool oversized = false;
        bool closing = false;
    };
    void deliver(std::vector<RelayRooms::Outgoing>& out);
    int writeNext(Connection& connection);

    RelayRooms rooms_;
    std::size_t maxMessageBytes_;
    lws_context* context_ = nullptr;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::uint64_t nextClient_ = 1;
    std::unordered_map<std::uint64_t, Connection> connections_;
    std::vector<RelayRooms::Outgoing> out_;
};

}  // namespace ka
