/*
 * Leaves a fight for the menu, once from a duel and once from survival, and checks that the same
 * backdrop stands behind the menu both times. Each run has its own harness and hands back plain
 * values, because the scene's objects cannot be looked at once that harness is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "Harness.h"
#include "app/GameRegistries.h"
#include "arena/SurvivorMapGeneration.h"
#include "content/GameScenes.h"
#include "platform/GameFieldRegistry.h"
#include "platform/GameObject.h"
#include "platform/services/SilentServices.h"
#include "state/GameBegin.h"
#include "state/GameOverClick.h"
#include "state/GameManager.h"

namespace ka {
namespace {

struct Backdrop {
    int arena;
    bool redFighter;
    bool survivalPieces;
};

// "Weaponize" from a fight of the mode, then the menu as it stands once loaded.
Backdrop menuAfterFight(bool survival) {
    test::Harness h;
    GameRegistries::registerAll();
    h.engine().setServices(std::make_unique<SilentServices>());
    registerGameScenes(h.registry());
    GameFieldRegistry::game().set(h.engine(), "OnePlayer", "true");
    GameFieldRegistry::game().set(h.engine(), "Survival", survival ? "true" : "false");
    EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.engine().runPhysicsSteps(30);
    GameManager::instance->OnWeaponizeClick();
    // The click is not expected to change the scene at once: the menu has to be there within 45
    // steps. The 5 steps after the check let it run a little before it is examined.
    h.engine().runPhysicsSteps(45);
    EXPECT_EQ(h.scene().name(), "Menu1");
    h.engine().runPhysicsSteps(5);
    GameBegin* begin = h.scene().findComponent<GameBegin>(true);
    GameObject* red = h.scene().findIncludingInactive("Perso 2");
    // Without a GameBegin the arena becomes -99, which fails the comparison with 22 instead of
    // following a null pointer.
    return {begin ? begin->RandomMap : -99, red && red->activeInHierarchy(),
            h.scene().findComponent<SurvivorMapGeneration>(true) || h.scene().findComponent<GameOverClick>(true)};
}

TEST(MenuBackdropTest, IsArenaTwentyTwoAloneWhateverModeTheFightWasIn) {
    Backdrop fromDuel = menuAfterFight(false);
    Backdrop fromSurvival = menuAfterFight(true);
    for (const Backdrop& menu : {fromDuel, fromSurvival}) {
        EXPECT_EQ(menu.arena, 22);
        EXPECT_TRUE(menu.redFighter) << "both fighters stand in the backdrop";
        EXPECT_FALSE(menu.survivalPieces) << "no survival arena or game-over view behind the menu";
    }
}

}  // namespace
}  // namespace ka
