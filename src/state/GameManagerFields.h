#pragma once
#include <functional>
#include <vector>

namespace ka {

class GameFieldRegistry;
class GameManager;

// The plain fields of the game state by name, for --set. Values set before the game state
// exists wait until its start-up is done, so that they win over its start values.
class GameManagerFields {
public:
    static void registerAll(GameFieldRegistry& registry);
    // Applies, then forgets, the values that waited for this game state.
    static void applyPending(GameManager& manager);
    // Applies the waiting values to a stand-in copy and keeps them waiting: what the game state
    // will hold, for a scene that lays itself out before its game state starts.
    static void previewPending(GameManager& preview);

private:
    using Assignment = std::function<void(GameManager&)>;
    static void assignOrKeep(Assignment assignment);
    static std::vector<Assignment>& pending();
};

}  // namespace ka
