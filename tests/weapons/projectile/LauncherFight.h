#pragma once
#include <string_view>
#include <vector>
#include "../mechanics/FightScene.h"
#include "fighter/LeftJoystick.h"
#include "platform/GameObject.h"
#include "weapons/WeaponBehaviour.h"

namespace ka::test {

// Blue holds the weapon on the real fight scene; red stands across the floor (with a sword unless
// told otherwise).
class LauncherFight : public FightScene {
public:
    explicit LauncherFight(int weapon, int weaponR = 1, const std::function<void(GameManager&)>& setUp = {})
        : FightScene(weapon, weaponR, 14, setUp) {
        for (WeaponBehaviour* w : scene().findAll<WeaponBehaviour>()) {
            if (!w->control.PlayerOneOrTwo) stick = w->control.leftJoystick.get();
        }
    }

    // The objects whose names start with `prefix`, active or not.
    std::vector<GameObject*> pool(std::string_view prefix) {
        std::vector<GameObject*> found;
        for (const auto& o : scene().objects()) {
            if (!o->destroyPending() && o->name.rfind(prefix, 0) == 0) found.push_back(o.get());
        }
        return found;
    }
    static int active(const std::vector<GameObject*>& objects) {
        int n = 0;
        for (GameObject* o : objects) n += o->activeInHierarchy();
        return n;
    }
    // Steps in which one of the objects was switched on, over `steps` steps.
    std::vector<int> launches(const std::vector<GameObject*>& objects, int steps) {
        std::vector<bool> was(objects.size());
        std::vector<int> at;
        for (int step = 1; step <= steps; ++step) {
            for (size_t i = 0; i < objects.size(); ++i) was[i] = objects[i]->activeInHierarchy();
            h.steps(1);
            for (size_t i = 0; i < objects.size(); ++i) {
                if (!was[i] && objects[i]->activeInHierarchy()) at.push_back(step);
            }
        }
        return at;
    }
    static std::vector<int> gaps(const std::vector<int>& at) {
        std::vector<int> out;
        for (size_t i = 1; i < at.size(); ++i) out.push_back(at[i] - at[i - 1]);
        return out;
    }

    TouchJoystick* stick = nullptr;
};

}  // namespace ka::test
