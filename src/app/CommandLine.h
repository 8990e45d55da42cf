#pragma once
#include <string>
#include <vector>
#include "app/RunOptions.h"

namespace ka {

class GameFieldRegistry;
class SceneRegistry;

// Reads the program's arguments into RunOptions. Scene names and --set fields are checked against
// the game's registries here, so that a bad argument stops the program before anything runs.
class CommandLine {
public:
    struct Result {
        RunOptions options;
        // Empty when every argument was understood; otherwise one line naming the bad argument.
        std::string error;
    };

    CommandLine(const SceneRegistry& scenes, const GameFieldRegistry& fields);

    // The arguments after the program name.
    Result parse(const std::vector<std::string>& args) const;

    static std::string usage();

private:
    const SceneRegistry& scenes_;
    const GameFieldRegistry& fields_;
};

}  // namespace ka
