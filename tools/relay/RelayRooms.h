#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>
#include "platform/net/RoomCode.h"

namespace ka {

// The relay's rooms, apart from the sockets: who is in which room, what goes to whom, and the
// bounds. A client asks "host" (and is told "room CODE") or "join CODE"; once a room holds two,
// both are told "paired" and each binary message of one goes to the other and to nobody else.
// The relay keeps no game state. Bounds: the number of rooms and clients, a message's size, the
// messages a second each client may send (more are dropped), a room with nobody talking for a
// while, a room nobody joins, a client that never asks for a room.
class RelayRooms {
public:
    using Client = std::uint64_t;

    struct Limits {
        std::size_t maxRooms = 256;
        std::size_t maxClients = 600;
        std::size_t maxMessageBytes = 1500;
        // A lockstep side sends about 50 packets a second.
        double messagesPerSecond = 120;
        double burstMessages = 60;
        double idleSeconds = 30;
        double waitingSeconds = 600;
        double unplacedSeconds = 10;
    };

    // What the server is to do: send a message to a client (text or binary), then, when asked,
    // close its connection. An empty text with close only closes.
    struct Outgoing {
        Client to = 0;
        std::vector<std::uint8_t> bytes;
        bool binary = false;
        bool close = false;
    };

    // Codes are drawn from letters and digits that cannot be mistaken for each other.
    static constexpr std::string_view kCodeLetters = RoomCode::kLetters;
    static constexpr std::size_t kCodeLength = RoomCode::kLength;

    RelayRooms(Limits limits, std::uint64_t seed);

    // A client connected; false when the relay is full (the server closes it at once).
    bool connected(Client client, double now);
    void message(Client client, bool binary, std::span<const std::uint8_t> bytes, double now, std::vector<Outgoing>& out);
    void disconnected(Client client, std::vector<Outgoing>& out);
    // Closes rooms and clients past their time.
    void expire(double now, std::vector<Outgoing>& out);

    std::size_t rooms() const { return rooms_.size(); }
    std::size_t clients() const { return clients_.size(); }
    // Messages dropped for coming too fast.
    std::uint64_t dropped() const { return dropped_; }

private:
    struct ClientState {
        std::string room;
        double connectedAt = 0;
        double tokens = 0;
        double refilledAt = 0;
    };
    struct Room {
        Client host = 0;
        std::optional<Client> guest;
        double openedAt = 0;
        double lastMessageAt = 0;
    };

    void request(Client client, ClientState& state, const std::string& text, double now, std::vector<Outgoing>& out);
    void forward(Client client, ClientState& state, std::span<const std::uint8_t> bytes, double now,
                 std::vector<Outgoing>& out);
    void refuse(Client client, const std::string& why, std::vector<Outgoing>& out);
    void closeRoom(const std::string& code, const std::string& why, std::vector<Outgoing>& out);
    std::string newCode();
    static void say(Client to, const std::string& text, bool close, std::vector<Outgoing>& out);

    Limits limits_;
    std::mt19937_64 random_;
    std::unordered_map<Client, ClientState> clients_;
    std::unordered_map<std::string, Room> rooms_;
    std::uint64_t dropped_ = 0;
};

}  // namespace ka
