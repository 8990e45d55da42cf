#pragma once
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include "app/LockstepMatch.h"
#include "app/RunSetup.h"

namespace ka {

class Engine;
class GameFieldRegistry;
class NetLink;
struct RunOptions;

// The command line's online play (--host, --join): finds the other player before the engine
// starts (the joiner takes its seed and fields from the host's header, see OnlineOpening), then
// plays the match headless step by step. Lines about the match go to the error stream, not to the game's log.
class OnlinePlay {
public:
    // Opens the line: a host waits for its opponent; a joiner connects and takes the header,
    // whose seed and fields (checked against the registry) replace setup. Null (error set) when
    // no match can start.
    static std::unique_ptr<NetLink> open(const RunOptions& options, const GameFieldRegistry& fields, RunSetup& setup,
                                         std::ostream& err, std::string& error);
    // The fields every online match adds to the host's: two humans, and nothing to pause them.
    static void addOnlineFields(RunSetup& setup);

    // What the match needs to know of this run: the side, the header, where a desync writes.
    static LockstepMatch::Setup matchSetup(LockstepMatch::Role role, const std::filesystem::path& dataDir,
                                           const RunSetup& setup);
    static LockstepMatch::Role role(const RunOptions& options);
    // Plays the match headless for options.steps steps; returns the exit status.
    static int runHeadless(Engine& engine, NetLink& link, LockstepMatch& match, int steps, std::ostream& err);
    // The string table's key for what the player is shown when the match ends this way.
    static const char* endNoticeKey(LockstepMatch::End end);
    // One line about how the match went: its end, the delay, the round trip, bytes and bad packets.
    static std::string summary(const LockstepMatch& match, const NetLink& link, std::uint64_t steps);
};

}  // namespace ka
