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

// A plain-text script of the four fight sticks and of presses on the screen, one change a line:
//   STEP STICK X Y     the stick's value (its inputVector) from that step on
//   STEP STICK up      the finger lifts
//   STEP press X Y     a finger goes down at X, Y: fractions of the screen from its lower left
//   STEP release X Y   that finger lifts there
//   STEP key NAME      a key is pressed and let go: "back" (Escape) or a key's name ("P", "F1")
// STICK is blue-move, blue-weapon, red-move or red-weapon; '#' starts a comment. Steps count the
// physics steps of the run from 0 and never go backwards; presses and keys of one step go out a
// frame apart, in order (under a full-screen panel the steps stand still while frames go on).
// A recorded script starts with the run's
//   seed S             the seed of the game's random generator
//   set FIELD=VALUE    a game-state field set before the first scene (repeatable)
// before its first change.
class InputScript {
public:
    enum class Stick { BlueMove, BlueWeapon, RedMove, RedWeapon };
    static constexpr std::array kSticks{Stick::BlueMove, Stick::BlueWeapon, Stick::RedMove, Stick::RedWeapon};

    enum class Kind { Stick, Press, Release, Key };
    struct Change {
        int step = 0;
        Kind kind = Kind::Stick;
        Stick stick = Stick::BlueMove;
        // Empty when the finger lifts.
        std::optional<Vec2> value;
        // Press and release: where, as fractions of the screen (0..1) from its lower left.
        Vec2 at;
        // Key: "back" or the key's name.
        std::string key;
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
    // The script's line for a change (without its step), as parse reads it back.
    static std::string text(const Change& change);
    const std::vector<Change>& changes() const { return changes_; }
    const std::optional<std::uint64_t>& seed() const { return seed_; }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

private:
    std::vector<Change> changes_;
    std::optional<std::uint64_t> seed_;
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace ka
