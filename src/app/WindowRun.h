#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ka {

class Engine;
class InputScript;
class NetLink;
struct RunOptions;

// The seed and the game-state fields a run was started with, as a recording gives them back.
struct RunSetup {
    std::uint64_t seed = 1;
    std::vector<std::pair<std::string, std::string>> fields;
};

// Runs the game in a window until the player quits, the first scene already loaded: touches,
// the mouse, keys and game pads play, and the input script when there is one. With a line to
// another player the fight is an online match (this side's keys, pads and script play this
// side's colour); when it ends the game goes back to the menu. Returns the exit status.
int runWindow(Engine& engine, const RunOptions& options, const RunSetup& setup, const InputScript* script,
              NetLink* link = nullptr);

}  // namespace ka
