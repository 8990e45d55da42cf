#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include "ArmedFight.h"
#include "fighter/CollisionWeapon.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "weapons/WeaponTally.h"

namespace ka {
namespace {

// One side's sword meets the other's in the fight scene: the contact as the physics reports it,
// at the striking sword's speed, with its points a little above and below the struck blade.
struct ClashCase {
    const char* name;
    bool redStrikes;
    float speed;
    int points;
    // Steps since the striking sword's last full contact, or -1 for none.
    int stepsSinceFullContact;
    // What the striker's fighter recoils with (its stunBras right after the contact).
    float recoil;
    int clashSounds;
    bool spark;
    int clashes;
};

void PrintTo(const ClashCase& c, std::ostream* out) { *out << c.name; }

constexpr ClashCase kClashes[] = {
    // s 100 -> 130 (recoil 50) -> 80 -> 110 (recoil 40) -> 80.
    {"TwoPointsAtSpeedTen", false, 10, 2, -1, 40, 2, true, 1},
    {"OnePointAtSpeedTen", false, 10, 1, -1, 50, 1, true, 1},
    {"RedTwoPointsAtSpeedTen", true, 10, 2, -1, 40, 2, true, 1},
    // s 0 -> 30: no recoil, but the blades still ring and spark.
    {"OnePointAtRest", false, 0, 1, -1, 0, 1, true, 1},
    // s capped at 200 -> 230: recoil 100.
    {"OnePointAtSpeedThirty", false, 30, 1, -1, 100, 1, true, 1},
    // The knock-back cooldown of a full contact still runs: no push, no recoil, no sound.
    {"SevenStepsAfterAFullContact", false, 10, 2, 7, 0, 0, false, 0},
    {"ElevenStepsAfterAFullContact", false, 10, 2, 11, 40, 2, true, 1},
};

class WeaponClash : public testing::TestWithParam<ClashCase> {};

int clashSounds(const std::vector<SilentAudio::Play>& plays, size_t from) {
    return static_cast<int>(std::count_if(plays.begin() + static_cast<long>(from), plays.end(), [](const auto& p) {
        return p.clip.rfind("CoupArme", 0) == 0;
    }));
}

TEST_P(WeaponClash, PushesTheOtherBladeRecoilsTheStrikerAndSparks) {
    const ClashCase& c = GetParam();
    test::ArmedFight fight(1);
    GameObject& striker = *fight.h.scene().find(c.redStrikes ? "Sword2" : "Sword1");
    GameObject& struck = *fight.h.scene().find(c.redStrikes ? "Sword1" : "Sword2");
    auto& hit = *striker.getComponent<CollisionWeapon>();
    ASSERT_FALSE(hit.AttackOnlyEnnemy) << "the side filter would drop the other side's weapon";
    PlayerDirection& fighter = *hit.PlayerBout->getComponent<PlayerDirection>();
    WeaponTally::Side& tally = WeaponTally::of(fight.h.scene())->side(c.redStrikes);
    RigidBody& struckBody = *struck.getComponent<RigidBody>();
    GameObject& spark = *hit.collision;
    spark.setActive(false);
    if (c.stepsSinceFullContact >= 0) {
        hit.TimeCollision = CollisionWeapon::kDamageCooldown;
        hit.TimeReCollision = CollisionWeapon::kKnockBackCooldown;
        fight.h.steps(c.stepsSinceFullContact);
        spark.setActive(false);
    }

    Contact contact;
    contact.collider = striker.getComponent<Collider>();
    contact.otherCollider = struck.getComponent<Collider>();
    contact.otherBody = &struckBody;
    contact.otherObject = &struck;
    Vec2 blade = struckBody.worldCenterOfMass();
    contact.points = {blade + Vec2{0, 0.05f}, blade - Vec2{0, 0.05f}};
    contact.pointCount = c.points;
    striker.getComponent<RigidBody>()->setVelocity({c.redStrikes ? -c.speed : c.speed, 0});
    fighter.stunBras = 0;
    int clashesBefore = tally.clashes;
    size_t playsBefore = fight.plays().size();
    hit.contactBegin(contact);

    EXPECT_FLOAT_EQ(fighter.stunBras, c.recoil);
    EXPECT_EQ(clashSounds(fight.plays(), playsBefore), c.clashSounds);
    EXPECT_EQ(tally.clashes - clashesBefore, c.clashes);
    EXPECT_EQ(spark.activeSelf(), c.spark);
    if (c.spark) {
        EXPECT_LT(distance(spark.transform().position().xy(), contact.points[0]), 1e-4f) << "at the first point";
    }
    EXPECT_EQ(hit.rbAutreCollider.get() == &struckBody, c.clashes > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponClash, testing::ValuesIn(kClashes),
                         [](const testing::TestParamInfo<ClashCase>& info) { return std::string(info.param.name); });

// A clash pushes the other blade away from the striker by its unit direction, however far the
// contact lies from the striker's origin: the struck sword leaves faster than it would have.
TEST(WeaponClashPush, TheStruckBladeIsPushedAwayFromTheStriker) {
    auto struckSpeedAway = [](bool clash) {
        test::ArmedFight fight(1);
        GameObject& striker = *fight.h.scene().find("Sword1");
        GameObject& struck = *fight.h.scene().find("Sword2");
        RigidBody& struckBody = *struck.getComponent<RigidBody>();
        Vec2 away = unitOrZero(struckBody.position() - striker.transform().position().xy());
        if (clash) {
            Contact contact;
            contact.otherBody = &struckBody;
            contact.otherObject = &struck;
            contact.points = {struckBody.worldCenterOfMass(), {}};
            contact.pointCount = 1;
            striker.getComponent<RigidBody>()->setVelocity({10, 0});
            striker.getComponent<CollisionWeapon>()->contactBegin(contact);
        }
        fight.h.steps(1);
        return dot(struckBody.velocity(), away);
    };
    EXPECT_GT(struckSpeedAway(true), struckSpeedAway(false) + 0.5f);
}

}  // namespace
}  // namespace ka
