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
// pads all reach the sticks this way. The pads are looked up every frame, since the layout
// depends on the mode and a scene load rebuilds them.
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

    struct Finger {
        std::optional<Vec2> value;
        Ref<GameObject> pad;
        bool down = false;
        Vec2 position;
        bool missingPadLogged = false;
    };
    void place(Engine& engine, InputScript::Stick stick);

    int firstFingerId_;
    std::array<Finger, InputScript::kSticks.size()> fingers_;
};

}  // namespace ka
