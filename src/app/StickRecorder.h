#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "app/InputScript.h"
#include "platform/FrontEnd.h"
#include "platform/Math.h"

namespace ka {

class StickFingers;

// Writes a run's sticks as an input script: a header with the seed and the game-state fields
// set, then one line for each change of a stick at its physics step. The sticks held by our own
// fingers (scripts, keys, pads) are written as they were given, so a replay puts its fingers
// exactly there; a stick under a real finger is written as it reads. Wraps the front end inside.
class StickRecorder : public FrontEnd {
public:
    StickRecorder(const std::filesystem::path& file, std::uint64_t seed,
                  const std::vector<std::pair<std::string, std::string>>& fields, std::vector<const StickFingers*> sources,
                  FrontEnd* inner);

    bool ready() const { return out_.good(); }
    // Ends the script: true when every line of it reached the file.
    bool finish();

    void pollInput(Engine& engine) override;
    void present(Engine& engine) override;

    // Shortest text that reads back as exactly the same float.
    static std::string exact(float value);

private:
    std::optional<Vec2> current(Engine& engine, InputScript::Stick stick);

    std::ofstream out_;
    std::vector<const StickFingers*> sources_;
    FrontEnd* inner_;
    std::array<std::optional<Vec2>, InputScript::kSticks.size()> written_{};
    // Whether the stick was last held by one of our fingers rather than a real one.
    std::array<bool, InputScript::kSticks.size()> ours_{};
};

}  // namespace ka
