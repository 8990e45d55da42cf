#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ka {

// What the menu's online panels ask of online play. The line and the match live with the program
// around the engine (each match starts a fresh engine from the host's run header, on both sides),
// so the program sets `instance`; without one the menu says that online play is not available.
// The menu only asks and shows: once the other player is in, the program ends the menu and
// starts the match.
class OnlineLobby {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    enum class Phase { Idle, Waiting, Failed };

    // A game another device announces on the local network.
    struct Game {
        std::string name;
        std::string address;
        std::uint16_t port = 0;
    };
    struct Status {
        Phase phase = Phase::Idle;
        // When it failed: the string table's key of what went wrong, and what it concerns (an
        // address, a room code), shown beside it as it is.
        std::string problemKey;
        std::string detail;
        // A host: where the other player can reach it ("ADDRESS:PORT"), or its room code at a
        // relay.
        std::vector<std::string> addresses;
        std::string room;
    };

    static inline OnlineLobby* instance = nullptr;

    virtual ~OnlineLobby() = default;

    // Offers a match of these fields (the host's choices) and waits for a player; the game adds
    // the seed and what every online match sets.
    virtual void host(const Fields& fields) = 0;
    // Joins what the player chose or typed: "ADDRESS[:PORT]", or a room code through a relay.
    virtual void join(const std::string& entered) = 0;
    // Stops hosting or joining; back to Idle.
    virtual void cancel() = 0;
    // Listens for the games announced on the local network while the join panel shows.
    virtual void lookForGames(bool on) = 0;

    virtual const Status& status() const = 0;
    // The games found, the most recently heard first.
    virtual const std::vector<Game>& games() const = 0;
    // Whether a relay carries the matches: the host shows a room code, the joiner types one.
    virtual bool relayed() const = 0;
};

}  // namespace ka
