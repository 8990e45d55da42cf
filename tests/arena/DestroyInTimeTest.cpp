#include "arena/DestroyInTime.h"

#include <gtest/gtest.h>
#include "Harness.h"

namespace ka {
namespace {

class DestroyInTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Scene& s) {
            effect = &s.createObject("Effect");
            timer = &effect->addComponent<DestroyInTime>();
            timer->timeToDesactive = 5;
        });
    }

    // Steps until the effect switches itself off, up to a limit.
    int stepsUntilOff(int limit = 50) {
        for (int n = 1; n <= limit; ++n) {
            h.steps(1);
            if (!effect->activeSelf()) return n;
        }
        return -1;
    }

    test::Harness h;
    GameObject* effect = nullptr;
    DestroyInTime* timer = nullptr;
};

TEST_F(DestroyInTimeTest, StaysOnForExactlyItsStepsAndEveryEnableStartsAFreshRun) {
    EXPECT_EQ(stepsUntilOff(), 5);
    EXPECT_EQ(timer->time, 0);

    h.steps(3);  // switched off, it does not count
    effect->setActive(true);
    EXPECT_EQ(stepsUntilOff(), 5);

    // Switched off and on in the middle of a run: the count starts again.
    effect->setActive(true);
    h.steps(3);
    effect->setActive(false);
    effect->setActive(true);
    EXPECT_EQ(stepsUntilOff(), 5);
}

TEST_F(DestroyInTimeTest, ANegativeTimeOrALongerLifeLengthensTheRun) {
    timer->time = -4;
    EXPECT_EQ(stepsUntilOff(), 9);
    effect->setActive(true);
    timer->timeToDesactive = 12;
    EXPECT_EQ(stepsUntilOff(), 12);
}

}  // namespace
}  // namespace ka
