/*
 * Plays blue by looking up both fighters on every poll and turning the vector between them into
 * two held sticks. Walking uses only its horizontal sign, while the weapon stick follows its full
 * direction.
 */
#include "balance/ScriptedAttacker.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace ka::balance {
namespace {

// A stick pushed all the way.
constexpr float kFullStick = 0.25f;

}  // namespace

void ScriptedAttacker::pollInput(Engine& engine) {
    const GameObject* blue = engine.scene().find("Corps");
    const GameObject* red = engine.scene().find("Corps d");
    using Stick = InputScript::Stick;
    if (!blue || !red) {
        fingers_.hold(Stick::BlueMove, std::nullopt);
        fingers_.hold(Stick::BlueWeapon, std::nullopt);
    } else {
        Vec2 toRed = red->transform().position().xy() - blue->transform().position().xy();
        fingers_.hold(Stick::BlueMove, Vec2{toRed.x < 0 ? -kFullStick : kFullStick, 0});
        // Steps 0 to 44 push, 45 to 54 let go, and step 55 pushes again.
        bool pushing = step_ % (kPushSteps + kLetGoSteps) < kPushSteps;
        fingers_.hold(Stick::BlueWeapon, pushing ? std::optional<Vec2>(unitOrZero(toRed) * kFullStick) : std::nullopt);
    }
    ++step_;
    fingers_.place(engine);
}

}  // namespace ka::balance
