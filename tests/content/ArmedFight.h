// The fight scene as the game builds it, both fighters holding one weapon of the catalogue.
#pragma once

#include <gtest/gtest.h>

#include <vector>
#include "Harness.h"
#include "content/GameScenes.h"
#include "platform/audio/SilentAudio.h"
#include "state/GameManager.h"
#include "weapons/WeaponBehaviour.h"

namespace ka::test {

// The fight scene with both fighters holding the weapon of this index, past the warm-up.
struct ArmedFight {
    explicit ArmedFight(int index, int redIndex = -1) {
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager::instance->weaponB = index;
        GameManager::instance->weaponR = redIndex < 0 ? index : redIndex;
        h.steps(WeaponControl::kWarmUpSteps + 1);
        for (WeaponBehaviour* w : h.scene().findAll<WeaponBehaviour>()) {
            (w->control.PlayerOneOrTwo ? red : blue) = w;
        }
    }
    // Armed with no finger on the stick: the next step releases.
    void release(WeaponControl& c) {
        c.PowerhitReady = true;
        c.JoystickOnZero = false;
        h.steps(1);
    }

    const std::vector<SilentAudio::Play>& plays() { return dynamic_cast<SilentAudio&>(h.engine().audio()).plays(); }

    test::Harness h;
    WeaponBehaviour* blue = nullptr;
    WeaponBehaviour* red = nullptr;
};

}  // namespace ka::test
