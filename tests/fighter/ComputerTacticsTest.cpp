#include "fighter/ComputerTactics.h"

#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "weapons/WeaponBehaviour.h"

#include <gtest/gtest.h>
#include <cmath>
#include "Harness.h"
#include "arena/chutebloc.h"
#include "content/ComputerStyles.h"
#include "content/GameScenes.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/physics/Physics.h"
#include "state/GameManagerFields.h"

namespace ka {
namespace {

constexpr int kSword = 1;
constexpr int kGun = 4;
// The temple: one long floor whose right end drops into the void.
constexpr const char* kTempleArena = "5";
// A floor with a platform over its middle and a high ledge at each end.
constexpr const char* kPlatformArena = "8";
// Two floors with a crumbling block between them, over the void.
constexpr const char* kCrumblingArena = "9";
// Two floors either side of a gap some 6 m wide.
constexpr const char* kWideGapArena = "11";
constexpr float kTorsoHeight = 2;

// The real fight scene, for its arena's ground: the computer's tactics look at it as they do in
// a bout.
class TempleFight {
public:
    explicit TempleFight(const char* redWeapon = "1", const char* arena = kTempleArena) {
        registerGameScenes(h.registry());
        GameFieldRegistry fields;
        GameManagerFields::registerAll(fields);
        for (auto [field, value] : {std::pair{"OnePlayer", "true"}, {"AiLevel", "9"}, {"HealthBar", "true"},
                                    {"map", arena}, {"weaponR", redWeapon}}) {
            EXPECT_EQ(fields.set(h.engine(), field, value), "") << field;
        }
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        h.steps(2);
    }
    const Physics& physics() { return h.engine().physics(); }

    // Where the floor's surface is below x (looked for from a height), or nothing.
    std::optional<float> floorAt(float x, float from = 20) {
        Physics::RayHit hit = physics().raycast({x, from}, {x, -20}, 1u << 10);
        if (!hit.collider) return std::nullopt;
        return hit.point.y;
    }
    // The last x, going right from the middle, with floor under it.
    float rightLip() {
        float x = 0;
        while (floorAt(x + 0.1f)) x += 0.1f;
        return x;
    }

    test::Harness h;
};

ComputerTactics::View standing(TempleFight& fight, float selfX, float opponentX) {
    ComputerTactics::View view;
    float floor = fight.floorAt(selfX).value_or(0);
    view.self = {selfX, floor + kTorsoHeight};
    view.opponent = {opponentX, floor + kTorsoHeight};
    view.chase = unitOrZero(view.opponent - view.self);
    view.bent = view.chase;
    view.chasing = true;
    return view;
}

ComputerTactics tactics(int weapon, int level) {
    ComputerTactics t;
    t.setUp(computerStyles()[weapon], level);
    return t;
}

TEST(ComputerTacticsTest, WhereItWalksInTheSituationsOfAFight) {
    TempleFight fight;
    float lip = fight.rightLip();
    ASSERT_GT(lip, 5.0f);
    ASSERT_FALSE(fight.floorAt(lip + 1));
    struct Case {
        const char* name;
        int weapon;
        float selfX;
        float opponentX;
        // The move along x: 1 toward the opponent, 0 stands, -1 away.
        int toward;
    };
    const Case cases[] = {
        {"out of reach: closes in", kSword, 0, -8, 1},
        {"in reach: stands and swings", kSword, 0, -2.8f, 0},
        {"pressed close: steps back", kSword, 0, -1.2f, -1},
        {"launcher at range: stands and shoots", kGun, 0, -7, 0},
        {"launcher pressed: backs off", kGun, 0, -3, -1},
        {"launcher far off: closes to its range", kGun, 0, -20, 1},
        {"at the edge, the opponent beyond the drop: steps back from it", kSword, lip - 0.6f, lip + 12, -1},
        {"near the edge, the opponent beyond: does not walk off", kSword, lip - 1.8f, lip + 12, 0},
        {"off the edge, over the drop: back to the ground", kSword, lip + 0.8f, lip + 12, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerTactics t = tactics(c.weapon, 9);
        ComputerTactics::View view = standing(fight, c.selfX, c.opponentX);
        if (!fight.floorAt(c.selfX)) view.self.y = fight.floorAt(c.selfX - 3).value_or(0) + kTorsoHeight;
        ComputerTactics::Steer steer = t.steer(view, fight.physics());
        float along = steer.move.x * (c.opponentX > c.selfX ? 1.0f : -1.0f);
        int seen = along > 0.1f ? 1 : along < -0.1f ? -1 : 0;
        EXPECT_EQ(seen, c.toward) << "move " << steer.move.x << ", " << steer.move.y;
    }
}

// Where its weapon cannot reach (a platform between them) or the fight has gone long without a
// hit, the computer changes where it stands.
TEST(ComputerTacticsTest, WhereItWalksWhenAPlatformIsInTheWayOrNoHitLandsForLong) {
    TempleFight fight("1", kPlatformArena);
    // The platform over the middle of the floor, and the lip of the high ledge at the left end,
    // all under the ceiling.
    constexpr float kBelowCeiling = 12;
    Physics::RayHit under = fight.physics().raycast({0, 0.5f}, {0, kBelowCeiling}, 1u << 10);
    ASSERT_TRUE(under.collider);
    float top = fight.floorAt(0, kBelowCeiling).value_or(0);
    ASSERT_GT(top, under.point.y + 0.5f);
    ASSERT_LT(top, ComputerTactics::kSafeDrop) << "the way down from it is open";
    float ledgeTop = fight.floorAt(-16, kBelowCeiling).value_or(0);
    float ledgeLip = -16;
    while (fight.floorAt(ledgeLip + 0.1f, kBelowCeiling).value_or(0) > ledgeTop - 0.01f) ledgeLip += 0.1f;
    ASSERT_GT(ledgeTop, ComputerTactics::kSafeDrop - kTorsoHeight) << "a drop it keeps away from";
    ASSERT_LT(ledgeTop, ComputerTactics::kBoldDrop - kTorsoHeight) << "a drop it takes when it presses on";
    struct Case {
        const char* name;
        int weapon;
        Vec2 self;
        Vec2 opponent;
        int stepsWithoutHit;
        // The move along x: 1 toward the opponent, 0 stands, -1 away, 2 either way.
        int toward;
    };
    constexpr int kLong = ComputerTactics::kPatienceSteps + 1;
    const Case cases[] = {
        {"under the platform, the opponent on it: walks out", kSword, {0.3f, kTorsoHeight}, {0.6f, top + kTorsoHeight}, 0, 2},
        {"on the platform, the opponent under it, no hit for long: walks out", kSword, {0.6f, top + kTorsoHeight},
         {0.3f, kTorsoHeight}, kLong, 2},
        {"a launcher under the platform: walks out too", kGun, {0.3f, kTorsoHeight}, {-1, top + kTorsoHeight}, 0, 2},
        {"beside the platform, the way open: closes in", kSword, {8, kTorsoHeight}, {-1, kTorsoHeight}, 0, 1},
        {"a launcher at range: stands and shoots", kGun, {8, kTorsoHeight}, {1, kTorsoHeight}, 0, 0},
        {"a launcher at range, no hit for long: closes in", kGun, {8, kTorsoHeight}, {1, kTorsoHeight}, kLong, 1},
        {"at a high ledge's lip, the opponent below: steps back", kSword, {ledgeLip - 0.5f, ledgeTop + kTorsoHeight},
         {-4, kTorsoHeight}, 0, -1},
        {"at a high ledge's lip, no hit for long: steps down", kSword, {ledgeLip - 0.5f, ledgeTop + kTorsoHeight},
         {-4, kTorsoHeight}, kLong, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerTactics t = tactics(c.weapon, 9);
        ComputerTactics::View view;
        view.self = c.self;
        view.opponent = c.opponent;
        view.chase = unitOrZero(view.opponent - view.self);
        view.bent = view.chase;
        view.chasing = true;
        view.stepsWithoutHit = c.stepsWithoutHit;
        // Stepped on, it keeps to its way.
        float firstX = 0;
        for (int step = 0; step < 5; ++step) {
            ComputerTactics::Steer steer = t.steer(view, fight.physics());
            float along = steer.move.x * (c.opponent.x > c.self.x ? 1.0f : -1.0f);
            int seen = along > 0.5f ? 1 : along < -0.5f ? -1 : 0;
            if (c.toward == 2) {
                EXPECT_GT(std::abs(steer.move.x), 0.9f) << "move " << steer.move.x << ", " << steer.move.y;
                if (step == 0) firstX = steer.move.x;
                EXPECT_EQ(steer.move.x, firstX) << "step " << step;
            } else {
                EXPECT_EQ(seen, c.toward) << "move " << steer.move.x << ", " << steer.move.y;
            }
        }
    }
}

// On ground that ends on both sides within a step (a crumbling block half gone), it bounds off
// toward the nearest ground that goes on, the opponent's way first; only from its feet, since a
// bound from the air would climb on and on.
TEST(ComputerTacticsTest, ThePerchBoundGoesFromTheFeetToTheGroundOnTheOpponentsSide) {
    TempleFight fight("1", kCrumblingArena);
    chutebloc* block = fight.h.scene().findComponent<chutebloc>();
    ASSERT_NE(block, nullptr);
    Vec2 centre = block->transform().position().xy();
    float intact = fight.floorAt(centre.x + 2).value_or(-100);
    ASSERT_GT(intact, -1.0f) << "whole, the block joins the floors";
    block->time = chutebloc::kCrumbleTime * 0.3f;
    fight.h.steps(1);
    ASSERT_FALSE(fight.floorAt(centre.x + 1.2f)) << "shrunk, it leaves a gap on each side";
    ASSERT_TRUE(fight.floorAt(centre.x));
    float blockTop = fight.floorAt(centre.x).value_or(0);
    struct Case {
        const char* name;
        float opponentSide;
        bool standing;
        bool bounds;
    };
    const Case cases[] = {
        {"standing, the opponent right: bounds right", 1, true, true},
        {"standing, the opponent left: bounds left", -1, true, true},
        {"in the air over it: no bound", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerTactics t = tactics(kSword, 9);
        ComputerTactics::View view;
        view.self = {centre.x, blockTop + kTorsoHeight};
        view.opponent = {centre.x + c.opponentSide * 10, intact + kTorsoHeight};
        view.chase = unitOrZero(view.opponent - view.self);
        // An idle decision: it would stand, the weapon toward the opponent.
        view.bent = view.chase;
        view.standing = c.standing;
        ComputerTactics::Steer steer = t.steer(view, fight.physics());
        EXPECT_EQ(steer.backsFromEdge, c.bounds);
        if (c.bounds) {
            EXPECT_GT(steer.move.x * c.opponentSide, 0.5f) << "move " << steer.move.x << ", " << steer.move.y;
            EXPECT_GT(steer.move.y, 0.35f) << "a climbing bound";
        } else {
            EXPECT_EQ(steer.move, view.bent);
        }
    }
}

// A flat bound falls short of a wide gap's far side: it climbs steeply however wide the gap. And
// the lip it leaves would pull it back a step later: after a long spell with no hit a high level
// carries the bound through.
TEST(ComputerTacticsTest, ABoundAcrossAWideGapClimbsSteeplyAndIsCarriedThroughWhenTheFightStalls) {
    TempleFight fight("1", kWideGapArena);
    float lip = 0;
    while (!fight.floorAt(lip)) lip += 0.1f;
    float farLip = 0;
    while (!fight.floorAt(farLip)) farLip -= 0.1f;
    ASSERT_GT(lip - farLip, 5.0f);
    struct Case {
        const char* name;
        int level;
        int stepsWithoutHit;
        bool carried;
    };
    constexpr int kLong = ComputerTactics::kPatienceSteps + 1;
    const Case cases[] = {
        {"level 9, no hit for long: carried through", 9, kLong, true},
        {"level 9, hits landing: the lip pulls it back", 9, 0, false},
        {"level 5, no hit for long: the lip pulls it back", 5, kLong, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerTactics t = tactics(kSword, c.level);
        ComputerTactics::View view = standing(fight, lip + 1.5f, farLip - 6);
        view.stepsWithoutHit = c.stepsWithoutHit;
        ComputerTactics::Steer steer = t.steer(view, fight.physics());
        EXPECT_LT(steer.move.x, -0.5f) << "it goes for the far side";
        EXPECT_GT(steer.move.y, 0.45f) << "climbing";
        // A step later, right at the lip.
        view.self.x = lip + 0.6f;
        steer = t.steer(view, fight.physics());
        EXPECT_EQ(steer.move.x < -0.5f, c.carried) << "move " << steer.move.x << ", " << steer.move.y;
    }
}

TEST(ComputerTacticsTest, InReachTheSwordSweepsThroughTheOpponentAndALauncherHoldsItsAim) {
    TempleFight fight;
    for (int weapon : {kSword, kGun}) {
        SCOPED_TRACE(weapon);
        ComputerTactics t = tactics(weapon, 9);
        ComputerTactics::View view = standing(fight, 0, weapon == kSword ? -1.8f : -7);
        float lowest = 180, highest = -180;
        for (int step = 0; step < 40; ++step) {
            Vec2 aim = t.steer(view, fight.physics()).aim;
            ASSERT_NEAR(aim.length(), 1, 1e-4f);
            float degrees = std::atan2(aim.y, -aim.x) * 180 / 3.14159265f;
            lowest = std::min(lowest, degrees);
            highest = std::max(highest, degrees);
        }
        if (weapon == kSword) {
            EXPECT_LT(lowest, -25) << "the swing goes under the opponent";
            EXPECT_GT(highest, 25) << "and over it";
        } else {
            EXPECT_NEAR(lowest, 0, 1);
            EXPECT_NEAR(highest, 0, 1);
        }
    }
}

// A let-go the decision wants waits for an opponent in range and not behind its shield; when it
// goes, the stick was on the opponent the step before.
TEST(ComputerTacticsTest, TheLetGoWaitsForAnOpponentInRangeAndOutOfItsShield) {
    TempleFight fight;
    struct Case {
        const char* name;
        int weapon;
        int level;
        float opponentX;
        bool shielded;
        bool goes;
        // Its own weapon would fire if let go (armed, its gauge full).
        bool ready = true;
    };
    const Case cases[] = {
        {"sword in range", kSword, 9, -3.8f, false, true},
        {"opponent shielding", kSword, 9, -3.8f, true, false},
        {"sword out of range", kSword, 9, -9, false, false},
        {"launcher at range", kGun, 9, -9, false, true},
        {"own weapon cooling or its gauge not full: waits", kSword, 9, -3.8f, false, false, false},
        {"launcher still cooling: waits", kGun, 9, -9, false, false, false},
        {"a low level lets go at once, in range or not", kSword, 1, -9, true, true},
        {"a low level lets go at once, ready or not", kSword, 1, -3.8f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerTactics t = tactics(c.weapon, c.level);
        ComputerTactics::View view = standing(fight, 0, c.opponentX);
        view.letGoWanted = true;
        view.opponentShielded = c.shielded;
        view.ownReady = c.ready;
        Vec2 before;
        bool went = false;
        for (int step = 0; step < 10 && !went; ++step) {
            ComputerTactics::Steer steer = t.steer(view, fight.physics());
            went = steer.letGo;
            if (went) {
                EXPECT_EQ(steer.aim, Vec2{});
                EXPECT_GT(dot(before, unitOrZero(view.opponent - view.self)), 0.999f);
            }
            before = steer.aim;
        }
        EXPECT_EQ(went, c.goes);
    }
}

// The weapon's line in reach: on the opponent's weapon when that comes near, so its own meets it;
// on the opponent otherwise. The line is the middle of the sweep.
TEST(ComputerTacticsTest, InGuardRangeTheWeaponMeetsTheOpponentsWeapon) {
    TempleFight fight;
    struct Case {
        const char* name;
        int weapon;
        int level;
        // The opponent's weapon, from its own torso 2.8 to the left.
        std::optional<Vec2> opponentWeapon;
        bool guards;
    };
    const Case cases[] = {
        {"blade in reach: its line on the opponent's weapon", kSword, 9, Vec2{1.2f, 1.0f}, true},
        {"the opponent's weapon held back: on the opponent", kSword, 9, Vec2{-3.0f, 1.0f}, false},
        {"no weapon seen: on the opponent", kSword, 9, std::nullopt, false},
        {"a low level does not guard", kSword, 1, Vec2{1.2f, 1.0f}, false},
        {"a launcher keeps its aim on the opponent", kGun, 9, Vec2{1.2f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerTactics t = tactics(c.weapon, c.level);
        ComputerTactics::View view = standing(fight, 0, -2.8f);
        if (c.opponentWeapon) view.opponentWeapon = view.opponent + *c.opponentWeapon;
        Vec2 sum;
        int steps = std::max(t.skill().swingSteps, 1);
        for (int step = 0; step < steps; ++step) sum = sum + t.steer(view, fight.physics()).aim;
        Vec2 line = unitOrZero(sum);
        Vec2 expected = unitOrZero((c.guards ? *view.opponentWeapon : view.opponent) - view.self);
        EXPECT_GT(dot(line, expected), 0.99f) << "line " << line.x << ", " << line.y;
    }
}

// In the real fight: a let-go asked while its weapon still cools is not lost at the next
// decision; it fires the ability once the weapon is ready.
TEST(ComputerTacticsTest, ALetGoAskedWhileTheWeaponCoolsFiresOnceItIsReady) {
    TempleFight fight("4");  // red holds the gun
    fight.h.steps(150);      // past the weapons' warm-up
    auto* red = fight.h.scene().find("bout2")->getComponent<PlayerDirection>();
    WeaponBehaviour* gun = nullptr;
    for (WeaponBehaviour* w : fight.h.scene().findAll<WeaponBehaviour>()) {
        if (w->control.PlayerOneOrTwo) gun = w;
    }
    ASSERT_TRUE(red && gun);
    // No decision of its own asks for a let-go: only this one.
    red->R_Ability = -1;
    gun->control.Cooldown = 60;
    red->ability = 0;
    fight.h.steps(1);
    EXPECT_TRUE(red->letGoWaiting());
    bool fired = false;
    for (int step = 0; step < 500 && !fired; ++step) {
        int before = gun->control.Cooldown;
        fight.h.steps(1);
        // A release restarts the cooldown.
        fired = gun->control.Cooldown > before;
        if (fired) {
            EXPECT_LE(before, 0) << "a release only once the gun was ready";
        }
    }
    EXPECT_TRUE(fired) << "the let-go waited through the decisions and went once the gun was ready";
    EXPECT_FALSE(red->letGoWaiting());
}

}  // namespace
}  // namespace ka
