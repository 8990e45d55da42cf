#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include "platform/net/NetConditions.h"
#include "publisher/SDKClientFactory.h"

namespace ka {

// What the command line asks for.
struct RunOptions {
    bool help = false;
    // No window and no audio device; the run is a fixed number of physics steps.
    bool headless = false;
    int steps = 0;
    // Headless: print the world hash after every this many steps; 0 for never.
    int hashEvery = 0;
    // The scene to start in; empty means the first scene (build position 0).
    std::string scene;
    std::uint64_t seed = 1;
    // Whether --seed was given (it then overrides a recorded script's seed).
    bool seedGiven = false;
    // Where the stored settings live; empty means the platform's preference folder.
    std::filesystem::path dataDir;
    // A folder of fonts the settings may pick a face from; empty for the game's own only.
    std::filesystem::path fontDir;
    // Written once the run is over; empty means none.
    std::filesystem::path screenshot;
    // The JSON summary of the run: a file, "-" for standard output, empty for none.
    std::string report;
    // A script of the fight's sticks played as touches; empty for none.
    std::filesystem::path inputScript;
    // Where the run's sticks are recorded as a script; empty for none.
    std::filesystem::path recordScript;
    // What stands for the publisher's plug-in.
    SDKClientFactory::Kind publisher = SDKClientFactory::Kind::House;
    // Game-state fields set before the first scene is built, in the order given.
    std::vector<std::pair<std::string, std::string>> fieldValues;

    // Online play: --host [PORT] waits for one opponent, --join HOST[:PORT] joins one.
    static constexpr std::uint16_t kDefaultPort = 7531;
    bool host = false;
    std::string joinHost;
    std::uint16_t port = kDefaultPort;
    // Through knockabout-relay (--relay HOST[:PORT]): then --join takes the host's room code.
    static constexpr std::uint16_t kDefaultRelayPort = 7533;
    std::string relayHost;
    std::uint16_t relayPort = kDefaultRelayPort;
    // The UDP port of the games' announcements on the local network (--lan-port).
    std::uint16_t lanPort = 7532;
    // The line simulated for tests and tools (--net-sim).
    NetConditions netConditions;
    bool online() const { return host || !joinHost.empty(); }
};

}  // namespace ka
