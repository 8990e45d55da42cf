#pragma once
#include <functional>
#include <string>
#include "Harness.h"
#include "content/FighterPrefab.h"
#include "content/GameScenes.h"
#include "fighter/TouchJoystick.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/RigidBody.h"
#include "state/GameManager.h"

namespace ka::test {

// The real fight scene, two humans, on a flat arena with the weapons asked for; the weapon
// sticks are written as a finger leaves them.
class FightScene {
public:
    // Arena 14: a long flat floor, platforms high up on both sides. `setUp` changes more of the
    // game state before the fight starts.
    FightScene(int weaponB, int weaponR, int map = 14, const std::function<void(GameManager&)>& setUp = {}) {
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager& state = *GameManager::instance;
        state.OnePlayer = false;
        state.map = map;
        state.weaponB = weaponB;
        state.weaponR = weaponR;
        if (setUp) setUp(state);
        // The start-up keeps the chosen weapons and removes the others.
        h.steps(1);
    }

    Scene& scene() { return h.scene(); }
    RigidBody& body(const std::string& name) { return *scene().find(name)->getComponent<RigidBody>(); }
    RigidBody& torso(const FighterSide& side) { return body(side.upperTorso); }

    static void hold(TouchJoystick& stick, Vec2 value) {
        stick.inputVector = Vec3{value};
        stick.IsTouching = true;
    }
    static void lift(TouchJoystick& stick) {
        stick.inputVector = {};
        stick.IsTouching = false;
    }
    // Past the start-up's freeze and the weapons' warm-up, the stick pushed out along `aim`
    // for a few steps, then lifted: the release is in the next step.
    void pushAndLift(TouchJoystick& stick, Vec2 aim) {
        h.steps(kWarmedUp);
        hold(stick, aim * TouchJoystick::kMaxInput);
        h.steps(5);
        lift(stick);
    }

    static constexpr int kWarmedUp = 110;

    Harness h;
};

}  // namespace ka::test
