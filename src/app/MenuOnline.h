#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "app/OnlineOpening.h"
#include "app/RunSetup.h"
#include "state/OnlineLobby.h"

namespace ka {

class GameFieldRegistry;
class LanBeacon;
class NetLink;
struct RunOptions;

// The menu's online play, on the program's side: hosting and joining open the line as the command
// line's --host and --join do (OnlineOpening), stepped once a frame; a host announces its game on
// the local network while it waits, a joiner lists the games announced. When the other player is
// in, ready() hands the line and the run header over, and the window starts the match in a fresh
// engine.
class MenuOnline : public OnlineLobby {
public:
    // How long a host waits for a player: as long as the relay keeps a room nobody joins.
    static constexpr double kHostWaitMs = 600000;

    struct Ready {
        std::unique_ptr<NetLink> link;
        RunSetup setup;
        bool host = false;
    };

    MenuOnline(const RunOptions& options, const GameFieldRegistry& fields, std::ostream& news);
    ~MenuOnline() override;

    void host(const Fields& fields) override;
    void join(const std::string& entered) override;
    void cancel() override;
    void lookForGames(bool on) override;
    const Status& status() const override { return status_; }
    const std::vector<Game>& games() const override { return games_; }
    bool relayed() const override { return !relayHost_.empty(); }

    // Once a frame: moves the opening on, announces or listens.
    void service();
    // The line and the run header once the other player is in (then back to Idle).
    std::optional<Ready> ready();

    // "ADDRESS[:PORT]" to a host and port (the default port when none is given); false for text
    // that is no address.
    static bool readAddress(const std::string& entered, std::uint16_t defaultPort, std::string& host,
                            std::uint16_t& port);

private:
    void fail(std::string problemKey, std::string detail);
    void announce();

    const GameFieldRegistry& fields_;
    std::ostream& news_;
    std::uint16_t port_;
    std::string relayHost_;
    std::uint16_t relayPort_;
    OnlineOpening::Request base_;
    std::uint16_t beaconPort_;
    std::optional<OnlineOpening> opening_;
    RunSetup hostSetup_;
    // What the joiner typed or chose, shown beside a failure.
    std::string entered_;
    std::unique_ptr<LanBeacon> beacon_;
    std::unique_ptr<LanBeacon> finder_;
    Status status_;
    std::vector<Game> games_;
};

}  // namespace ka
