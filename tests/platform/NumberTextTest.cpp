/*
 * Checks float and integer parsing against texts that must be taken or refused whole, then checks
 * writing by feeding each written float back through the parser. The second test therefore leans
 * on the first: a break in parsing can show up in both.
 */
#include "platform/NumberText.h"

#include <cstring>
#include <limits>
#include <gtest/gtest.h>

namespace ka {
namespace {

TEST(NumberTextTest, ReadsOnlyTheWholePlainNumber) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"0.5", 0.5f},   {"-2", -2.0f},    {"1e3", 1000.0f}, {"1E-2", 0.01f}, {".25", 0.25f},
        {"", {}},        {" 1", {}},       {"1 ", {}},       {"+1", {}},      {"0x1p3", {}},
        {"1.5x", {}},    {"1e999", {}},    {"1e-999", {}},   {"-", {}},       {"1,5", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::parse<float>(c.text), c.value) << "'" << c.text << "'";
    EXPECT_EQ(NumberText::parse<int>("-42"), -42);
    EXPECT_EQ(NumberText::parse<int>("4 2"), std::nullopt);
    EXPECT_EQ(NumberText::parse<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(NumberText::parse<std::uint64_t>("-1"), std::nullopt);
}

TEST(NumberTextTest, WritesTheShortestTextThatReadsBackExactly) {
    EXPECT_EQ(NumberText::exact(0.1f), "0.1");
    EXPECT_EQ(NumberText::exact(-2.5f), "-2.5");
    const float values[] = {0.1f, 1.0f / 3.0f, -0.0f, 1e-45f, 3.14159274f, std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::min(), 123456.789f};
    for (float value : values) {
        std::string text = NumberText::exact(value);
        std::optional<float> back = NumberText::parse<float>(text);
        ASSERT_TRUE(back) << text;
        // The bytes are compared because == takes -0.0f and 0.0f as equal and would hide a lost
        // sign.
        EXPECT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << value << " written as " << text;
        // Room for a sign, nine digits, a point and an exponent such as e-38: 1 + 9 + 1 + 4 = 15.
        EXPECT_LE(text.size(), 15u) << text;
    }
}

}  // namespace
}  // namespace ka
