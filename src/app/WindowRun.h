#pragma once

namespace ka {

class Engine;
struct RunOptions;

// Runs the game in a window until the player quits, the first scene already loaded. Returns the
// exit status.
int runWindow(Engine& engine, const RunOptions& options);

}  // namespace ka
