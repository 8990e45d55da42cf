#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ka {

class Engine;
class InputScript;
struct RunOptions;

// The seed and the game-state fields a run was started with, as a recording gives them back.
struct RunSetup {
    std::uint64_t seed = 1;
    std::vector<std::pair<std::string, std::string>> fields;
};

// Runs the game in a window until the player quits, the first scene already loaded: touches,
// the mouse, keys and game pads play, and the input script when there is one. Returns the exit
// status.
int runWindow(Engine& engine, const RunOptions& options, const RunSetup& setup, const InputScript* script);

}  // namespace ka
