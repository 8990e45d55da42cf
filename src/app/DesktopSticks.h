#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>
#include "app/InputScript.h"
#include "app/StickFingers.h"
#include "platform/FrontEnd.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/input/Keys.h"

namespace ka {

class GameObject;
class Settings;
class UiImage;

// The desktop's keys and game pads on the fight's sticks. Each stick is four keys (held keys
// push it out in one of eight directions, letting go lets go) and a pad's stick (the first pad
// plays blue, the second red; one human plays on the first); both go through StickFingers, the
// way a finger does. While a side plays this way its pads are hidden; a touch shows them again.
// Also the desktop's own keys: P (or a pad's start) pauses, F1 shows the keys, F3 diagnostics.
// Wraps the front end that draws.
class DesktopSticks : public FrontEnd {
public:
    static constexpr int kFirstFingerId = 9100;
    // A pad's stick is at rest within this much of its centre.
    static constexpr float kDeadZone = 0.2f;

    struct Binding {
        KeyCode up, left, down, right;
    };

    DesktopSticks(Settings& settings, FrontEnd* inner);

    void pollInput(Engine& engine) override;
    void present(Engine& engine) override;

    const StickFingers& fingers() const { return fingers_; }
    // Off in an online match: the keys and pads are only read there, and the match places them
    // a few steps later.
    void setPlacesFingers(bool places) { placesFingers_ = places; }
    const Binding& binding(InputScript::Stick stick) const { return bindings_[static_cast<size_t>(stick)]; }

    // The keys a player would guess, and where a stored setting changes one:
    // "Key.blue-move.up" = "W" and so on.
    static const std::array<std::array<const char*, 4>, 4> kDefaultKeys;
    static std::string settingKey(InputScript::Stick stick, int direction);

    // What the keys screen says.
    std::vector<std::string> helpLines() const;

    // What four keys ask of a stick: nothing when none is held.
    static std::optional<Vec2> fromKeys(const Keys& keys, const Binding& binding);
    // What a pad's stick asks: nothing within the dead zone.
    static std::optional<Vec2> fromPadStick(Vec2 stick);

private:
    void hotKeys(Engine& engine);
    void hidePads(Engine& engine, bool blue);
    void showPads();

    FrontEnd* inner_;
    StickFingers fingers_;
    bool placesFingers_ = true;
    std::array<Binding, 4> bindings_{};
    struct HiddenImage {
        Ref<UiImage> image;
        float alpha;
    };
    std::vector<Ref<GameObject>> hiddenPads_;
    std::vector<HiddenImage> hiddenImages_;
};

}  // namespace ka
