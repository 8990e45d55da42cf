#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include "platform/math/PortableMath.h"

// Box2D's rotations call it, as our build of Box2D declares it; ka_math defines it.
struct b2SineCosine {
    float sine, cosine;
};
b2SineCosine b2SinCos(float angle);

namespace ka {
namespace {

// Distance in representable floats; NaN against NaN is 0.
std::int64_t ulpsApart(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : INT64_MAX;
    auto ordered = [](float v) {
        std::int64_t bits = std::bit_cast<std::int32_t>(v);
        return bits < 0 ? INT32_MIN - bits : bits;
    };
    return std::abs(ordered(a) - ordered(b));
}

struct OneArgument {
    const char* name;
    float (*ours)(float);
    float (*standard)(float);
};

const OneArgument kOneArgument[] = {
    {"sin", portable::sin, [](float x) { return std::sin(x); }},
    {"cos", portable::cos, [](float x) { return std::cos(x); }},
    {"acos", portable::acos, [](float x) { return std::acos(x); }},
    {"log", portable::log, [](float x) { return std::log(x); }},
};

// Where sin and cos change paths (0, pi/4, 2^19) and the floats beside, and a few others.
const float kPathEdges[] = {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(), 0x1.921fb4p-1f, 0x1.921fb6p-1f,
                            -0x1.921fb6p-1f, 0x1.fffffep18f, 0x1p19f, -0x1p19f, -0x1.fffffep18f,
                            std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 1e30f, 1.0f, -1.0f};

// Every 4099th float, both signs, zeros, subnormals, the largest and the infinities included.
TEST(PortableMath, WithinOneUlpOfTheStandardLibraryAcrossTheWholeFloatRange) {
    for (const OneArgument& f : kOneArgument) {
        SCOPED_TRACE(f.name);
        std::int64_t worst = 0;
        float worstAt = 0;
        for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4099) {
            float x = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
            std::int64_t apart = ulpsApart(f.ours(x), f.standard(x));
            if (apart > worst) worst = apart, worstAt = x;
        }
        for (float x : kPathEdges) {
            std::int64_t apart = ulpsApart(f.ours(x), f.standard(x));
            if (apart > worst) worst = apart, worstAt = x;
        }
        EXPECT_LE(worst, 1) << "at " << worstAt;
    }
    // sinCos and Box2D's b2SinCos give sin's and cos's own bits.
    int parted = 0;
    auto compare = [&parted](float x) {
        portable::SinCos both = portable::sinCos(x);
        auto [sine, cosine] = b2SinCos(x);
        auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
        std::uint32_t sin = bits(portable::sin(x)), cos = bits(portable::cos(x));
        bool nan = std::isnan(portable::sin(x));
        parted += nan ? !(std::isnan(both.sin) && std::isnan(both.cos) && std::isnan(sine) && std::isnan(cosine))
                      : bits(both.sin) != sin || bits(both.cos) != cos || bits(sine) != sin || bits(cosine) != cos;
    };
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4099) compare(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    for (float x : kPathEdges) compare(x);
    EXPECT_EQ(parted, 0);
    // atan2 over pairs of every magnitude and sign.
    std::uint64_t state = 12345;
    auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return std::bit_cast<float>(static_cast<std::uint32_t>(state >> 32));
    };
    std::int64_t worst = 0;
    for (int i = 0; i < 400000; ++i) {
        float y = next(), x = next();
        worst = std::max(worst, ulpsApart(portable::atan2(y, x), std::atan2(y, x)));
        worst = std::max(worst, ulpsApart(portable::atan2(y, 0.7f), std::atan2(y, 0.7f)));
    }
    EXPECT_LE(worst, 1);
}

// Where the standard fixes the result exactly (signed zeros, infinities, NaN), ours gives it to the bit.
TEST(PortableMath, ExactWhereTheStandardFixesTheResult) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float specials[] = {0.0f, -0.0f, inf, -inf, nan, 1.0f, -1.0f, 3.0f, -3.0f};
    auto same = [](float a, float b) {
        return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    for (float y : specials) {
        for (float x : specials) {
            if (std::isfinite(y) && std::isfinite(x) && y != 0 && x != 0) continue;  // rounded, not exact
            EXPECT_TRUE(same(portable::atan2(y, x), std::atan2(y, x))) << "atan2(" << y << ", " << x << ")";
        }
    }
    for (float x : {0.0f, -0.0f, inf, -inf, nan}) {
        EXPECT_TRUE(same(portable::sin(x), std::sin(x))) << "sin " << x;
        EXPECT_TRUE(same(portable::cos(x), std::cos(x))) << "cos " << x;
    }
    for (float x : {1.0f, 0.0f, -0.0f, -1.0f, inf, -inf, nan, 1.5f, -1.5f}) {
        EXPECT_TRUE(same(portable::log(x), std::log(x))) << "log " << x;
        EXPECT_TRUE(same(portable::acos(x), std::acos(x))) << "acos " << x;
    }
}

// The results are the game's: a replay recorded on one build plays on every other only while these
// bits stay as they are. A change that moves any of them must be deliberate (and old replays go).
TEST(PortableMath, TheResultsBitsAreFixed) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](float v) { hash = (hash ^ std::bit_cast<std::uint32_t>(v)) * 1099511628211ull; };
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65537) {
        float x = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        mix(portable::sin(x));
        mix(portable::cos(x));
        mix(portable::acos(x));
        mix(portable::log(x));
        mix(portable::atan2(x, 0.7f));
        mix(portable::atan2(-3.1f, x));
    }
    EXPECT_EQ(hash, 0x6bf422f26a401c38ull) << std::hex << hash;
}

}  // namespace
}  // namespace ka
