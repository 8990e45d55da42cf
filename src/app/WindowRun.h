#pragma once

namespace ka {

class Engine;
class InputScript;
struct RunOptions;

// Runs the game in a window until the player quits, the first scene already loaded, playing the
// input script when there is one. Returns the exit status.
int runWindow(Engine& engine, const RunOptions& options, const InputScript* script);

}  // namespace ka
