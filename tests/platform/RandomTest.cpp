/*
 * Draws from seeded generators and checks their range and repeatability; the seeds are fixed, so a
 * failure can be repeated.
 */
#include <gtest/gtest.h>

#include <set>
#include "platform/Random.h"

namespace ka {

TEST(Random, IntegerAndRealDrawsIncludeBothEnds) {
    Random r(7);
    std::set<int> seen;
    // Each starts at the opposite end of its goal, so that the draws have to move it.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        seen.insert(v);
        float f = r.range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
        // lo and hi look at separate draws.
        lo = std::min(lo, r.value());
        hi = std::max(hi, r.value());
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(r.range(5, 5), 5);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        differs |= x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

}  // namespace ka
