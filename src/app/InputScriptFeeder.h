#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include "app/InputScript.h"
#include "platform/FrontEnd.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;
class Scene;

// Plays an input script as fingers on the fight's pads: before each step it puts down, moves or
// lifts one finger per stick through the engine's input, at the pad's centre plus the offset
// that gives the scripted value, so the game reads it exactly as a touch. The pads are looked up
// in the scene every frame, since the layout depends on the mode and a scene load rebuilds them.
// Wraps the front end that draws (none when headless).
class InputScriptFeeder : public FrontEnd {
public:
    // Finger ids no real finger gets, one per stick.
    static constexpr int kFirstFingerId = 9000;

    explicit InputScriptFeeder(const InputScript& script, FrontEnd* inner = nullptr);

    void pollInput(Engine& engine) override;
    void present(Engine& engine) override;

    // The pad a stick's finger goes on in this scene, or null when nobody holds that stick here.
    static GameObject* findPad(const Scene& scene, InputScript::Stick stick);
    // Where a finger on a pad gives the stick this value.
    static Vec2 touchPoint(const GameObject& pad, Vec2 value);

private:
    struct Finger {
        std::optional<Vec2> value;
        Ref<GameObject> pad;
        bool down = false;
        Vec2 position;
        bool missingPadLogged = false;
    };

    void place(Engine& engine, InputScript::Stick stick);

    const InputScript& script_;
    FrontEnd* inner_;
    std::size_t nextChange_ = 0;
    std::array<Finger, InputScript::kSticks.size()> fingers_;
};

}  // namespace ka
