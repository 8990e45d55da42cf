#pragma once
#include <array>
#include <optional>
#include "app/InputScript.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class Engine;
class GameObject;
class Scene;

// Fingers of our own on the fight's four pads: each stick given a value gets a finger at the
// pad's centre plus the offset that reads that value, put down, moved every frame and lifted
// through the engine's input, so the game takes it exactly as a touch. Scripts, keys and game
// pads all reach the sticks this way. A finger keeps the pad it is down on while that pad lives,
// is active and the layout (the mode) is the same; otherwise the scene is searched again, since a
// scene load rebuilds the pads and the mode picks them.
class StickFingers {
public:
    explicit StickFingers(int firstFingerId) : firstFingerId_(firstFingerId) {}

    // What the stick is to read from now on; nothing lifts its finger.
    void hold(InputScript::Stick stick, std::optional<Vec2> value) { fingers_[index(stick)].value = value; }
    const std::optional<Vec2>& held(InputScript::Stick stick) const { return fingers_[index(stick)].value; }
    bool owns(int fingerId) const { return fingerId >= firstFingerId_ && fingerId < firstFingerId_ + kFingerCount; }
    // Puts every finger where its value says; once a frame, before anything reads input.
    void place(Engine& engine);

    // The pad a stick's finger goes on in this scene, or null when nobody holds that stick here.
    static GameObject* findPad(const Scene& scene, InputScript::Stick stick);
    // Where a finger on a pad gives the stick this value.
    static Vec2 touchPoint(const GameObject& pad, Vec2 value);

private:
    static constexpr int kFingerCount = static_cast<int>(InputScript::kSticks.size());
    static size_t index(InputScript::Stick stick) { return static_cast<size_t>(stick); }

    // Which sets hold the sticks: two humans, or the lone human on the left or the right set.
    enum class Layout { TwoHumans, LeftHuman, RightHuman };
    static Layout layout();
    static GameObject* findPad(const Scene& scene, InputScript::Stick stick, Layout layout);

    struct Finger {
        std::optional<Vec2> value;
        Ref<GameObject> pad;
        Layout padLayout = Layout::TwoHumans;  // the layout the pad was found in
        bool down = false;
        Vec2 position;
        bool missingPadLogged = false;
    };
    void place(Engine& engine, InputScript::Stick stick);

    int firstFingerId_;
    std::array<Finger, InputScript::kSticks.size()> fingers_;
};

}  // namespace ka
