/*
 * Checks that the loading card stays up for its set time and then opens the menu by itself. The
 * fixture requests the scene by build position and runs a step to get it loaded; the tests then
 * look just before and just after the wait ends.
 */
#include <gtest/gtest.h>
#include <memory>
#include "Harness.h"
#include "content/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/services/SilentServices.h"
#include "state/LoadingScenesControll.h"

namespace ka {
namespace {

// The loading card at build position 1, as the publisher's start-up reaches it.
class LoadingScene : public ::testing::Test {
protected:
    LoadingScene() {
        h.engine().setServices(std::make_unique<SilentServices>());
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadScene(1));
        h.steps(1);
    }
    // Adding 0.5 rounds to the nearest step, so a quotient a hair under a whole number doesn't
    // lose one.
    int stepsOf(double seconds) { return static_cast<int>(seconds / Engine::kStep + 0.5); }
    GameObject& loader() { return *h.scene().find("LoadingScenesControll"); }

    test::Harness h;
};

TEST_F(LoadingScene, ShowsTheTitleCardForFiveSecondsThenOpensTheMenu) {
    ASSERT_EQ(h.scene().name(), "Loading");
    EXPECT_NE(h.scene().find("Title"), nullptr);
    EXPECT_NE(h.scene().find("Spinner"), nullptr);
    h.steps(stepsOf(LoadingScenesControll::kWaitSeconds) - 5);
    EXPECT_EQ(h.scene().name(), "Loading") << "a tenth of a second short of the wait";
    h.steps(10);
    EXPECT_EQ(h.scene().name(), "Menu1");
    EXPECT_TRUE(Log::contains("Menu1"));
}

TEST_F(LoadingScene, SwitchedOffAndOnAgainItWaitsTheFullTimeAgain) {
    // Had these 3 seconds counted, the menu would open about 2 seconds after the restart.
    h.steps(stepsOf(3));
    GameObject& waiting = loader();
    waiting.setActive(false);
    waiting.setActive(true);
    h.steps(stepsOf(LoadingScenesControll::kWaitSeconds) - 5);
    EXPECT_EQ(h.scene().name(), "Loading");
    h.steps(10);
    EXPECT_EQ(h.scene().name(), "Menu1");
}

}  // namespace
}  // namespace ka
