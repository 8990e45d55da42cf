#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include "app/RunSetup.h"
#include "platform/net/NetConditions.h"

namespace ka {

class GameFieldRegistry;
class NetLink;
struct RunOptions;

// Opens the line to the other player a little at a time, so that a window goes on drawing while
// it waits: a host waits for its opponent (through the relay, for a room code first); a joiner
// connects and takes the host's run header, its seed and fields checked against the registry.
// The command line waits on it to the end; the menu steps it once a frame. Lines about it go to
// `news` (the error stream), not to the game's log.
class OnlineOpening {
public:
    // How long a joiner waits for a host's answer, and then for its header.
    static constexpr double kJoinWaitMs = 10000;

    struct Request {
        bool host = false;
        // The host's address, or through a relay the room code to join.
        std::string joinHost;
        std::uint16_t port = 0;
        // A host takes a free port when its own is in use (the menu: two games on one machine).
        bool anyFreePort = false;
        // Empty: a straight line.
        std::string relayHost;
        std::uint16_t relayPort = 0;
        NetConditions conditions;
        double hostWaitMs = 120000;

        static Request from(const RunOptions& options);
    };
    enum class Phase { Waiting, Ready, Failed };

    OnlineOpening(Request request, const GameFieldRegistry& fields, std::ostream& news);
    ~OnlineOpening();
    OnlineOpening(const OnlineOpening&) = delete;
    OnlineOpening& operator=(const OnlineOpening&) = delete;

    // Takes in what arrived, waiting up to waitMs, and moves on when it can.
    void step(int waitMs);

    Phase phase() const { return phase_; }
    bool host() const { return request_.host; }
    bool relayed() const { return !request_.relayHost.empty(); }
    // Why it failed: a line for the error stream, and the string table's key for the player.
    const std::string& error() const { return error_; }
    const std::string& problemKey() const { return problemKey_; }
    // The line while it opens (its port, its room code); null once taken or when it never opened.
    const NetLink* link() const { return link_.get(); }
    std::unique_ptr<NetLink> takeLink();
    // A joiner's seed and fields: the host's header, once ready.
    const RunSetup& hostSetup() const { return hostSetup_; }

private:
    enum class Stage { Room, Player, Connect, Header };

    void moveTo(Stage stage);
    void fail(const char* problemKey, std::string error);
    void takeHeader();
    std::string relayName() const;

    Request request_;
    const GameFieldRegistry& fields_;
    std::ostream& news_;
    std::unique_ptr<NetLink> link_;
    Stage stage_ = Stage::Player;
    double stageStartMs_ = 0;
    Phase phase_ = Phase::Waiting;
    std::string error_;
    std::string problemKey_;
    RunSetup hostSetup_;
};

}  // namespace ka
