/*
 * Takes each client from connecting, through a room, to its end. Answers are appended to the
 * caller's list in sending order, and the time is passed in. A client's entry holds its room's
 * code and the room holds its clients' ids, so a change to one map must be matched in the other.
 * When one side of a pair ends, the room and both entries go with it.
 */
#include "relay/RelayRooms.h"

#include <algorithm>

namespace ka {

RelayRooms::RelayRooms(Limits limits, std::uint64_t seed) : limits_(limits), random_(seed) {}

void RelayRooms::say(Client to, const std::string& text, bool close, std::vector<Outgoing>& out) {
    out.push_back({to, {text.begin(), text.end()}, false, close});
}

// A new client starts with a full burst of tokens, and this moment starts the time it has to ask
// for a room.
bool RelayRooms::connected(Client client, double now) {
    if (clients_.size() >= limits_.maxClients) return false;
    clients_[client] = {"", now, limits_.burstMessages, now};
    return true;
}

std::string RelayRooms::newCode() {
    // The distribution includes its upper bound, hence the minus one.
    std::uniform_int_distribution<std::size_t> letter(0, kCodeLetters.size() - 1);
    for (;;) {
        std::string code;
        for (std::size_t i = 0; i < kCodeLength; ++i) code += kCodeLetters[letter(random_)];
        if (!rooms_.contains(code)) return code;
    }
}

// Erases the client before closing its room, so it hears only its own error and the other player
// hears that it was cut off. A ClientState reference to this client is dead afterwards, so callers
// return at once.
void RelayRooms::refuse(Client client, const std::string& why, std::vector<Outgoing>& out) {
    say(client, "error " + why, true, out);
    auto found = clients_.find(client);
    if (found == clients_.end()) return;
    std::string code = found->second.room;
    clients_.erase(found);
    if (!code.empty()) closeRoom(code, "the other player was cut off", out);
}

void RelayRooms::closeRoom(const std::string& code, const std::string& why, std::vector<Outgoing>& out) {
    auto found = rooms_.find(code);
    if (found == rooms_.end()) return;
    // Copied because the erase destroys the entry while its members are still to be told.
    Room room = found->second;
    rooms_.erase(found);
    for (std::optional<Client> member : {std::optional<Client>(room.host), room.guest}) {
        if (!member || !clients_.contains(*member)) continue;
        say(*member, "error " + why, true, out);
        clients_.erase(*member);
    }
}

void RelayRooms::message(Client client, bool binary, std::span<const std::uint8_t> bytes, double now,
                         std::vector<Outgoing>& out) {
    auto found = clients_.find(client);
    if (found == clients_.end()) return;
    ClientState& state = found->second;
    // Checked ahead of the split, so the bound holds for text and binary alike.
    if (bytes.size() > limits_.maxMessageBytes) {
        refuse(client, "message too large", out);
        return;
    }
    if (binary) {
        forward(client, state, bytes, now, out);
    } else {
        request(client, state, std::string(bytes.begin(), bytes.end()), now, out);
    }
}

void RelayRooms::request(Client client, ClientState& state, const std::string& text, double now,
                         std::vector<Outgoing>& out) {
    if (!state.room.empty()) {
        refuse(client, "already in a room", out);
        return;
    }
    if (text == "host") {
        if (rooms_.size() >= limits_.maxRooms) {
            refuse(client, "the relay is full", out);
            return;
        }
        std::string code = newCode();
        rooms_[code] = {client, std::nullopt, now, now};
        state.room = code;
        say(client, "room " + code, false, out);
        return;
    }
    if (text.rfind("join ", 0) == 0) {
        std::string code = text.substr(5);
        auto room = rooms_.find(code);
        // A failed join ends only the asking client: it has no room of its own yet, so the room it
        // named stays as it was. The error repeats at most a code's length of what was sent.
        if (room == rooms_.end() || room->second.guest) {
            refuse(client, room == rooms_.end() ? "no room " + code.substr(0, kCodeLength) : "the room is full", out);
            return;
        }
        room->second.guest = client;
        // Idle time counts from the pairing. Without this, a host who had waited longer than
        // idleSeconds would lose the room at the next expiry.
        room->second.lastMessageAt = now;
        state.room = code;
        say(room->second.host, "paired", false, out);
        say(client, "paired", false, out);
        return;
    }
    refuse(client, "say 'host' or 'join CODE'", out);
}

void RelayRooms::forward(Client client, ClientState& state, std::span<const std::uint8_t> bytes, double now,
                         std::vector<Outgoing>& out) {
    auto room = rooms_.find(state.room);
    // Nobody to send to yet: the message goes nowhere.
    if (room == rooms_.end() || !room->second.guest) return;
    // Tokens grow with the time since the last refill, up to the burst. At the default 120 a
    // second, a client with 10 tokens left that sends 0.1 s later has 22, and 21 after this
    // message.
    state.tokens = std::min(limits_.burstMessages, state.tokens + (now - state.refilledAt) * limits_.messagesPerSecond);
    state.refilledAt = now;
    if (state.tokens < 1) {
        ++dropped_;
        return;
    }
    state.tokens -= 1;
    // Only a forwarded message keeps the room alive; a dropped one has returned above.
    room->second.lastMessageAt = now;
    Client other = room->second.host == client ? *room->second.guest : room->second.host;
    out.push_back({other, {bytes.begin(), bytes.end()}, true, false});
}

// A client that was refused or whose room was closed has no entry left, so its later disconnect
// does nothing here.
void RelayRooms::disconnected(Client client, std::vector<Outgoing>& out) {
    auto found = clients_.find(client);
    if (found == clients_.end()) return;
    std::string code = found->second.room;
    clients_.erase(found);
    auto room = rooms_.find(code);
    if (room == rooms_.end()) return;
    std::optional<Client> other = room->second.host == client ? room->second.guest : std::optional<Client>(room->second.host);
    rooms_.erase(room);
    if (other && clients_.contains(*other)) {
        say(*other, "gone", true, out);
        clients_.erase(*other);
    }
}

void RelayRooms::expire(double now, std::vector<Outgoing>& out) {
    // Collected first, since closeRoom erases from the map this loop walks. A room has a guest or
    // has none, so it is listed at most once.
    std::vector<std::pair<std::string, std::string>> due;
    for (const auto& [code, room] : rooms_) {
        if (room.guest && now - room.lastMessageAt > limits_.idleSeconds) due.emplace_back(code, "the room was idle");
        if (!room.guest && now - room.openedAt > limits_.waitingSeconds) due.emplace_back(code, "nobody joined");
    }
    for (const auto& [code, why] : due) closeRoom(code, why, out);
    std::vector<Client> unplaced;
    for (const auto& [client, state] : clients_) {
        if (state.room.empty() && now - state.connectedAt > limits_.unplacedSeconds) unplaced.push_back(client);
    }
    for (Client client : unplaced) refuse(client, "no room asked for", out);
}

}  // namespace ka
