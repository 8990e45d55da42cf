#include "platform/physics/PairIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <utility>

namespace ka {
namespace {

// Stand-ins for colliders: the index only compares and hashes the addresses.
const Collider* fake(std::uintptr_t n) { return reinterpret_cast<const Collider*>(n * 16); }

TEST(PairIndex, EitherOrderFindsThePairAndAMoveOrRemovalIsSeen) {
    PairIndex index(8);
    EXPECT_EQ(index.find(fake(1), fake(2)), PairIndex::kNone);
    index.set(fake(1), fake(2), 5);
    EXPECT_EQ(index.find(fake(2), fake(1)), 5u);
    index.set(fake(2), fake(1), 7);
    EXPECT_EQ(index.find(fake(1), fake(2)), 7u);
    index.erase(fake(2), fake(1));
    EXPECT_EQ(index.find(fake(1), fake(2)), PairIndex::kNone);
    index.erase(fake(1), fake(2));  // absent: nothing happens
    EXPECT_EQ(index.find(fake(1), fake(2)), PairIndex::kNone);
}

// Random adds, moves and removals over few colliders in a small table, so that probe runs wrap,
// removals shift entries back and the table grows; checked against a map after every change.
TEST(PairIndex, AgreesWithAMapThroughCollisionsRemovalsAndGrowth) {
    PairIndex index(4);
    std::map<std::pair<std::uintptr_t, std::uintptr_t>, std::uint32_t> expected;
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uintptr_t> collider(1, 24);
    for (std::uint32_t change = 0; change < 4000; ++change) {
        std::uintptr_t a = collider(random), b = collider(random);
        auto key = std::minmax(a, b);
        if (random() % 3 == 0) {
            index.erase(fake(a), fake(b));
            expected.erase(key);
        } else {
            index.set(fake(a), fake(b), change);
            expected[key] = change;
        }
        for (std::uintptr_t x = 1; x <= 24; ++x) {
            for (std::uintptr_t y = x; y <= 24; ++y) {
                auto found = expected.find({x, y});
                ASSERT_EQ(index.find(fake(y), fake(x)), found == expected.end() ? PairIndex::kNone : found->second)
                    << "pair " << x << "-" << y << " after change " << change;
            }
        }
    }
}

}  // namespace
}  // namespace ka
