/*
 * Registers two scenes by name and build position and moves between them, checking what is dropped
 * and what carries over. loadSceneNow switches at once, while loadScene answers whether the scene
 * is known and leaves the change to the next frame, which is why a step follows before the result
 * is read.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "platform/Behaviour.h"

namespace ka {
namespace {

class Counter : public Behaviour {
public:
    int steps = 0;
    void physicsStep() override { ++steps; }
};

class SceneLoadTest : public ::testing::Test {
protected:
    test::Harness h;
    void SetUp() override {
        h.registry().add("First", 0, [](Scene& s) {
            s.createObject("first-only").addComponent<Counter>();
            GameObject& keeper = s.createObject("Keeper");
            keeper.addComponent<Counter>();
            // Marks the root alone; the child created next is kept through its parent.
            keeper.markSurvivesLoads();
            s.createObject("keeper-child", &keeper.transform());
        });
        h.registry().add("Second", 1, [](Scene& s) { s.createObject("second-only"); });
    }
};

TEST_F(SceneLoadTest, LoadIsDeferredToTheNextFrameAndSurvivorsKeepTheirState) {
    ASSERT_TRUE(h.engine().loadSceneNow("First"));
    EXPECT_EQ(h.scene().name(), "First");
    h.steps(5);
    Ref<Counter> kept = h.scene().find("Keeper")->getComponent<Counter>();

    ASSERT_TRUE(h.engine().loadScene("Second"));
    EXPECT_NE(h.scene().find("first-only"), nullptr) << "nothing changes before the next frame";
    h.steps(1);
    EXPECT_EQ(h.scene().name(), "Second");
    EXPECT_EQ(h.scene().buildIndex(), 1);
    EXPECT_EQ(h.scene().find("first-only"), nullptr);
    EXPECT_NE(h.scene().find("second-only"), nullptr);
    ASSERT_TRUE(kept);
    // 5 steps in First plus the one that brought Second in.
    EXPECT_EQ(kept->steps, 6);
    EXPECT_NE(h.scene().find("keeper-child"), nullptr) << "children survive with their root";
}

TEST_F(SceneLoadTest, LoadByBuildPositionAndUnknownScenes) {
    EXPECT_TRUE(h.engine().loadScene(1));
    h.steps(1);
    EXPECT_EQ(h.scene().name(), "Second");
    EXPECT_FALSE(h.engine().loadScene("Nowhere"));
    EXPECT_FALSE(h.engine().loadScene(7));
    EXPECT_TRUE(Log::contains("Scene 'Nowhere' is not registered"));
    // Gives a refused load the chance to act; the scene must stay as it was.
    h.steps(1);
    EXPECT_EQ(h.scene().name(), "Second");
}

}  // namespace
}  // namespace ka
