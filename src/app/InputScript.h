#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "platform/Math.h"

namespace ka {

// A plain-text script of the four fight sticks, one change a line:
//   STEP STICK X Y     the stick's value (its inputVector) from that step on
//   STEP STICK up      the finger lifts
// STICK is blue-move, blue-weapon, red-move or red-weapon; '#' starts a comment. Steps count the
// physics steps of the run from 0 and never go backwards. A recorded script starts with the run's
//   seed S             the seed of the game's random generator
//   set FIELD=VALUE    a game-state field set before the first scene (repeatable)
// before its first change.
class InputScript {
public:
    enum class Stick { BlueMove, BlueWeapon, RedMove, RedWeapon };
    static constexpr std::array kSticks{Stick::BlueMove, Stick::BlueWeapon, Stick::RedMove, Stick::RedWeapon};

    struct Change {
        int step = 0;
        Stick stick = Stick::BlueMove;
        // Empty when the finger lifts.
        std::optional<Vec2> value;
    };

    // A stick's value may pass the stick's cap by this much (rounding in hand-written numbers);
    // it is then held at the cap.
    static constexpr float kLengthTolerance = 1e-3f;

    // The script of the text, or an empty one with error set to "FILE:LINE: what is wrong" for the
    // first line that was not understood.
    // The largest script read: hours of play recorded change by change.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

    static InputScript parse(std::string_view text, const std::string& fileName, std::string& error);
    static InputScript load(const std::filesystem::path& file, std::string& error);

    static std::string_view name(Stick stick);
    const std::vector<Change>& changes() const { return changes_; }
    const std::optional<std::uint64_t>& seed() const { return seed_; }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

private:
    std::vector<Change> changes_;
    std::optional<std::uint64_t> seed_;
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace ka
