/*
 * Registers one setter for each of three value types and feeds text to them by field name. An
 * empty reply means the text was accepted; otherwise the reply is the reason, and the variables
 * that the setters write show whether a value got through. Set and check must give the same reason
 * for the same input.
 */
#include <gtest/gtest.h>

#include "platform/GameFieldRegistry.h"
#include "Harness.h"

namespace ka {

TEST(GameFieldRegistry, ParsesBooleansIntegersAndNumbersAndRefusesTheRest) {
    test::Harness h;
    GameFieldRegistry fields;
    bool survival = false;
    int rounds = 0;
    float speed = 0;
    fields.addBool("survival", [&](Engine&, bool v) { survival = v; });
    fields.addInt("rounds", [&](Engine&, int v) { rounds = v; });
    fields.addFloat("speed", [&](Engine&, float v) { speed = v; });

    // The expected values alternate, starting from the initial false, so each accepted text has to
    // change the variable.
    for (auto [text, expected] : {std::pair{"true", true}, {"0", false}, {"1", true}, {"false", false}}) {
        EXPECT_EQ(fields.set(h.engine(), "survival", text), "");
        EXPECT_EQ(survival, expected) << text;
    }
    EXPECT_EQ(fields.set(h.engine(), "rounds", "-7"), "");
    EXPECT_EQ(rounds, -7);
    EXPECT_EQ(fields.set(h.engine(), "speed", "2.25"), "");
    EXPECT_EQ(speed, 2.25f);

    struct Bad {
        const char* field;
        const char* value;
        const char* reason;
    };
    // 99999999999 does not fit a 32-bit int, and 1e39 is above the largest float, about 3.4e38.
    // Control bytes come back as text such as \x1b and \x0a, so a reply cannot break or forge a
    // log line.
    for (const Bad& bad : {Bad{"survival", "True", "field survival: 'True' is not a boolean (true, false, 1 or 0)"},
                           Bad{"survival", "", "field survival: '' is not a boolean (true, false, 1 or 0)"},
                           Bad{"rounds", "3 ", "field rounds: '3 ' is not an integer"},
                           Bad{"rounds", "99999999999", "field rounds: '99999999999' is not an integer"},
                           Bad{"speed", "1,5", "field speed: '1,5' is not a finite number"},
                           Bad{"speed", "nan", "field speed: 'nan' is not a finite number"},
                           Bad{"speed", "-inf", "field speed: '-inf' is not a finite number"},
                           Bad{"speed", "infinity", "field speed: 'infinity' is not a finite number"},
                           Bad{"speed", "1e39", "field speed: '1e39' is not a finite number"},
                           Bad{"rounds", "7\x1b[2J", "field rounds: '7\\x1b[2J' is not an integer"},
                           Bad{"lives\n[info] forged", "3", "unknown field lives\\x0a[info] forged"},
                           Bad{"lives", "3", "unknown field lives"}}) {
        EXPECT_EQ(fields.set(h.engine(), bad.field, bad.value), bad.reason);
        EXPECT_EQ(fields.check(bad.field, bad.value), bad.reason);
    }
    EXPECT_FALSE(survival);
    EXPECT_EQ(rounds, -7);

    // check() never stores.
    EXPECT_EQ(fields.check("rounds", "12"), "");
    EXPECT_EQ(rounds, -7);
}

}  // namespace ka
