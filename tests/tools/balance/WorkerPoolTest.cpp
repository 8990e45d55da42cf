/*
 * Checks that numbered work is spread over child processes and that each answer returns to the
 * parent. The first case uses process ids to tell where the work ran; the second lets workers die
 * halfway.
 */
#include "balance/WorkerPool.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace ka::balance {
namespace {

TEST(WorkerPoolTest, EveryNumberIsWorkedOnceInTheWorkersAndItsLineComesBack) {
    // The last value asks for more workers than there are numbers.
    for (int jobs : {1, 3, 30}) {
        SCOPED_TRACE(jobs);
        std::vector<int> seen(25, 0);
        pid_t parent = ::getpid();
        bool ok = WorkerPool::run(
            25, jobs, [&](int i) { return std::to_string(i * i) + (::getpid() != parent ? " away" : " home"); },
            [&](int i, const std::string& line) {
                ASSERT_GE(i, 0);
                ASSERT_LT(i, 25);
                // Counted in the parent, since a child's change to this vector would stay in the
                // child's own memory.
                ++seen[static_cast<size_t>(i)];
                EXPECT_EQ(line, std::to_string(i * i) + " away");
            });
        EXPECT_TRUE(ok);
        EXPECT_EQ(seen, std::vector<int>(25, 1));
    }
}

TEST(WorkerPoolTest, AWorkerThatDiesLosesItsNumberAndIsReplacedForTheRest) {
    std::vector<int> seen(10, 0);
    bool ok = WorkerPool::run(
        10, 2,
        [](int i) {
            // _exit ends the child at once, with no answer sent and none of the test program's
            // exit handlers run.
            if (i == 4 || i == 7) ::_exit(3);
            return std::string("fine");
        },
        [&](int i, const std::string&) { ++seen[static_cast<size_t>(i)]; });
    // The result is false because two answers are missing, yet the other eight numbers must still
    // arrive once each.
    EXPECT_FALSE(ok);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1, 0, 1, 1, 0, 1, 1}));
}

}  // namespace
}  // namespace ka::balance
