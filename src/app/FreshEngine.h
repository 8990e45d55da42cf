#pragma once
#include <memory>
#include <string>

namespace ka {

class Engine;
class GameFieldRegistry;
class SceneRegistry;
struct RunOptions;
struct RunSetup;

// A run's engine, made the one way every run makes it: the setup's seed, the options' settings
// and font folders, the setup's game-state fields set before anything is built, the first scene
// loaded. An online match's two sides each make theirs so from the same header.
class FreshEngine {
public:
    static std::shared_ptr<Engine> make(const RunOptions& options, const RunSetup& setup, const SceneRegistry& scenes,
                                        const GameFieldRegistry& fields, const std::string& firstScene);
};

}  // namespace ka
