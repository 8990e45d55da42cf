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
// exactly there; a stick under a real finger is written as it reads. Presses on the screen (a
// finger or the mouse that is not one of those fingers), the back key and the desktop's own keys
// (P, F1, F3) are written as press, release and key lines, played back on one finger. Wraps the
// front end inside.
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

    // The script's header, as a recording starts: the seed and a set line a field.
    static void writeHeader(std::ostream& out, std::uint64_t seed,
                            const std::vector<std::pair<std::string, std::string>>& fields);

private:
    std::optional<Vec2> current(Engine& engine, InputScript::Stick stick);
    void writePresses(Engine& engine);
    bool ownsFinger(int fingerId) const;

    std::ofstream out_;
    std::vector<const StickFingers*> sources_;
    FrontEnd* inner_;
    std::array<std::optional<Vec2>, InputScript::kSticks.size()> written_{};
    // Whether the stick was last held by one of our fingers rather than a real one.
    std::array<bool, InputScript::kSticks.size()> ours_{};
    // The step the frame started at: its presses were in before its steps.
    std::uint64_t frameStep_ = 0;
};

}  // namespace ka
