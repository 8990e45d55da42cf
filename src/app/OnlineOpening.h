#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include "app/RunSetup.h"

namespace ka {

class GameFieldRegistry;
class NetLink;
struct RunOptions;

// Finding the other player, a little at a time: a host gets its room from the relay (or listens
// on its port) and waits for a joiner; a joiner connects and waits for the host's header, whose
// seed and fields (checked against the registry) are the match's. advance() never waits longer
// than it is told, so a window or a browser page can call it once a frame and draw meanwhile.
// Lines about it go to the error stream: the room code to give the friend, who joined.
class OnlineOpening {
public:
    // How long a host waits for a joiner, and a joiner for the relay, the host and its header.
    static constexpr double kHostWaitMs = 120000;
    static constexpr double kJoinWaitMs = 10000;

    enum class Stage {
        Connecting,  // to the relay for a room, or to the host
        Waiting,     // a host for its joiner (its room code known), a joiner for the header
        Ready,
        Failed,
    };

    // Opens the line at once. setup is this side's own seed and fields (the joiner's are replaced).
    OnlineOpening(const RunOptions& options, const GameFieldRegistry& fields, RunSetup setup, std::ostream& err);
    ~OnlineOpening();
    OnlineOpening(const OnlineOpening&) = delete;
    OnlineOpening& operator=(const OnlineOpening&) = delete;

    // Takes in what arrived, waiting up to waitMs for it, and moves on when it can.
    Stage advance(int waitMs);
    Stage stage() const { return stage_; }
    bool hosting() const { return hosting_; }
    // The relay's room code for a host to give its friend (once given), or the code a joiner asked for.
    const std::string& room() const;
    // Why no match can start (Failed).
    const std::string& error() const { return error_; }
    // Once Ready: the match's seed and fields, the host's with the fields every online match adds.
    const RunSetup& setup() const { return setup_; }
    // Once Ready: the line, for the match to own.
    std::unique_ptr<NetLink> takeLink();

private:
    void connecting(double now);
    void waiting(double now);
    bool takeHeader();
    void fail(std::string why);

    const GameFieldRegistry& fields_;
    std::ostream& err_;
    RunSetup setup_;
    std::unique_ptr<NetLink> link_;
    bool hosting_ = false;
    bool relayed_ = false;
    std::string place_;  // "the relay at HOST:PORT" or "HOST:PORT", for the messages
    std::string askedRoom_;
    Stage stage_ = Stage::Connecting;
    double deadlineMs_ = 0;
    std::string error_;
};

}  // namespace ka
