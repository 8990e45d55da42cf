/*
 * Checks timers and coroutine routines on a Behaviour against the game clock, which moves 0.02 s
 * with each step. The fixture builds a scene holding one Ticker and runs a single step, so each
 * test begins at 0.02 s. Ticker records the times at which its callbacks and laps ran, and the
 * tests compare those records or plain counters after a set number of steps or frames.
 */
#include <gtest/gtest.h>

#include <vector>
#include "Harness.h"
#include "platform/Behaviour.h"

namespace ka {
namespace {

class Ticker : public Behaviour {
public:
    std::vector<double> fired;
    std::vector<double> resumed;
    int routineLaps = 0;

    void every5() { every(0.1, 0.1, [this] { fired.push_back(engine().time()); }); }

    Routine lapEveryHalfSecond() {
        while (true) {
            ++routineLaps;
            resumed.push_back(engine().time());
            co_await WaitSeconds{0.5};
        }
    }
};

class TimersAndRoutinesTest : public ::testing::Test {
protected:
    test::Harness h;
    Ticker* ticker = nullptr;
    void SetUp() override {
        h.build([&](Scene& s) { ticker = &s.createObject("ticker").addComponent<Ticker>(); });
        h.steps(1);
    }
};

TEST_F(TimersAndRoutinesTest, TimersRunOnGameTimeAndKeepRunningWhileInactive) {
    std::vector<double> once;
    ticker->after(0.2, [&] { once.push_back(h.engine().time()); });
    // Counting from 0.02 s, the repeating timer is due at 0.12 and 0.22 s, so ten steps give two
    // firings; the next ten, with 0.32 and 0.42 s, make four.
    ticker->every5();
    h.steps(10);  // 0.02 .. 0.22 s
    ASSERT_EQ(once.size(), 1u);
    EXPECT_NEAR(once[0], 0.22, 1e-9);
    EXPECT_EQ(ticker->fired.size(), 2u);

    ticker->gameObject().setActive(false);
    h.steps(10);
    EXPECT_EQ(ticker->fired.size(), 4u) << "timers ignore the active flag";
    ticker->cancelAllTimers();
    h.steps(10);
    EXPECT_EQ(ticker->fired.size(), 4u);
}

TEST_F(TimersAndRoutinesTest, TimersDieWithTheirBehaviour) {
    int calls = 0;
    ticker->every(0.02, 0.02, [&] { ++calls; });
    h.steps(3);
    EXPECT_EQ(calls, 3);
    ticker->gameObject().destroy();
    h.steps(5);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimersAndRoutinesTest, RoutinesRunAtOnceWaitOnGameTimeAndStopOnDeactivation) {
    // Laps fall at 0.02, 0.52 and 1.02 s, which gives three after 50 steps; the 25 steps while
    // disabled add the one at 1.52 s.
    ticker->startRoutine(ticker->lapEveryHalfSecond());
    EXPECT_EQ(ticker->routineLaps, 1) << "runs up to its first wait at once";
    h.steps(50);  // one second
    EXPECT_EQ(ticker->routineLaps, 3);
    EXPECT_NEAR(ticker->resumed[1] - ticker->resumed[0], 0.5, 1e-9);

    ticker->setEnabled(false);
    h.steps(25);
    EXPECT_EQ(ticker->routineLaps, 4) << "disabling the behaviour alone does not stop it";

    ticker->gameObject().setActive(false);
    h.steps(50);
    ticker->gameObject().setActive(true);
    h.steps(50);
    EXPECT_EQ(ticker->routineLaps, 4) << "deactivation stops it for good";
    EXPECT_EQ(h.engine().routines().running(), 0u);
}

TEST_F(TimersAndRoutinesTest, WaitFramesAndWaitUntil) {
    bool ready = false;
    int stage = 0;
    // Captures of a coroutine lambda live in the closure, not in the coroutine frame, so the state
    // comes in as reference parameters; the two locals must outlive the routine.
    auto routine = [](int& stage, bool& ready) -> Routine {
        co_await WaitFrames{2};
        stage = 1;
        co_await WaitUntil{[&ready] { return ready; }};
        stage = 2;
    };
    ticker->startRoutine(routine(stage, ready));
    h.frame();
    EXPECT_EQ(stage, 0);
    h.frame();
    EXPECT_EQ(stage, 1);
    h.steps(5);
    EXPECT_EQ(stage, 1);
    ready = true;
    h.frame();
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(h.engine().routines().running(), 0u);
}

}  // namespace
}  // namespace ka
